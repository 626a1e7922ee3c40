#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The looks of each kind of customer, as the designer lists them.
struct CustomerSetting {
  std::vector<Template> customers;
  std::vector<Template> vipCustomers;
  std::vector<Template> specialCustomers;

  // Each takes its list in turn, and throws when that is empty.
  const Template& GetCustomer() const { return Next(customers, customerIndex); }
  const Template& GetVip() const { return Next(vipCustomers, vipIndex); }
  const Template& GetSpecial() const { return Next(specialCustomers, specialIndex); }

 private:
  static const Template& Next(const std::vector<Template>& list, int& cursor) {
    if (cursor >= Count(list)) cursor = 0;
    return At(list, cursor++);
  }

  mutable int customerIndex = 0;
  mutable int vipIndex = 0;
  mutable int specialIndex = 0;

 public:
  BIND_FIELDS(customers, vipCustomers, specialCustomers)
};

}  // namespace pelmora
