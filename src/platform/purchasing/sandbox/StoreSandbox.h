#pragma once
// The store sandbox: a purchase service that behaves like a phone's store,
// with a purchase dialog of its own and its records in the profile folder.
//
//   purchases.initMs        start-up time (default 300)
//   purchases.init          "ok", or the failure reason start-up answers
//                           ("PurchasingUnavailable", "NoProductsAvailable",
//                           "AppNotKnown")
//   purchases.price.<id>    a product's price text ("USD 0.99"); a product
//                           without a price is not sold (not available)
//   purchases.deliverMs     time from Buy to the delivery, and of a restore
//                           (default 300)
//   purchases.purchase      "ok", or the failure reason Buy answers
//                           ("PaymentDeclined", "ProductUnavailable", ...)
//
// Times are engine real time, so headless runs get the same answers in the
// same frames. The dialog ("PurchaseDialog", with the buttons
// "PurchaseBuyButton" and "PurchaseCancelButton") sits above every game
// canvas and takes every touch while it is up.
//
// Restores: on an Apple phone or a desktop through the Apple extension; on
// Android the non-consumables owned are delivered, as restored, at every
// start, as Google Play reports them.
//
// The store's records (the purchases not yet answered, the non-consumables
// owned) are the store's, not the game's: they are kept in
// `purchases-sandbox.json` in the profile folder, written whole to a side
// file and renamed over the old one, so a killed process leaves the old
// records or the new ones. Without an open folder they live in memory.
#include <filesystem>
#include <string>

namespace engine {

class StoreSandbox {
 public:
  // Reads the records of the profile folder; unreadable records are
  // reported, moved aside and started afresh.
  static void Open(const std::filesystem::path& profileDir);
  static void Close();

  static bool DialogOnScreen();
};

}  // namespace engine
