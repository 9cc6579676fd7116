// The IP look-up at "/": the caller's address and its country.

#include <nlohmann/json.hpp>

#include "http/Routes.h"

namespace backend::http {

// Registered without Guarded(), and its answer is a flat object rather than the {"success",
// "data"} shape.
void AddLookupRoute(Routes& routes, Services& services) {
  routes.Get("/", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string& ip = req.remote_addr;
    std::optional<geo::Country> country;
    if (geo::IsLocalAddress(ip)) {
      country = services.ipTable.CountryByCode(services.localCountry);
    } else if (auto address = geo::ParseIpv4(ip)) {
      // An address that is neither local nor IPv4 skips both branches and leaves the country
      // empty.
      country = services.ipTable.Find(*address);
    }
    // Even a 404 carries the address with empty country fields, and that body keeps the server's
    // error handler from replacing it.
    res.status = country ? 200 : 404;
    nlohmann::json answer{{"ip", ip}, {"country", country ? country->name : ""}, {"cc", country ? country->code : ""}};
    res.set_content(answer.dump(), "application/json");
  });
}

}  // namespace backend::http
