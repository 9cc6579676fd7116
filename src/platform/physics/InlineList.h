#pragma once
// A list of at most N values kept inline: collider outlines have one to
// three parts, and building one each physics step must not allocate.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace engine {

template <class T, size_t N>
class InlineList {
 public:
  InlineList() = default;
  InlineList(std::initializer_list<T> values) {
    for (const T& v : values) push_back(v);
  }

  void push_back(const T& v) {
    if (size_ == N) throw std::length_error("InlineList is full");
    values_[size_++] = v;
  }
  void clear() { size_ = 0; }
  void reserve(size_t) {}

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return values_[i]; }
  const T& operator[](size_t i) const { return values_[i]; }
  T* begin() { return values_.data(); }
  T* end() { return values_.data() + size_; }
  const T* begin() const { return values_.data(); }
  const T* end() const { return values_.data() + size_; }

 private:
  std::array<T, N> values_{};
  size_t size_ = 0;
};

}  // namespace engine
