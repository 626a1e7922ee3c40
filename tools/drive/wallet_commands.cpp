/*
 * Adds the command that puts money or gems into the player's wallet, checking the whole input
 * before the wallet is touched.
 */
#include <cmath>
#include <limits>

#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace pelmora;

Json Grant(Driver&, Arguments& arguments) {
  const std::string_view currency = arguments.Word();
  const double amount = arguments.Number();
  arguments.End();
  if (currency != "money" && currency != "gems") throw Failure("write it as: grant money N, or grant gems N");
  // The range is checked before the cast to int, which is undefined for a double that does not
  // fit. 2.5 fails the comparison with its floor, and so does NaN, which equals nothing.
  if (amount < 0 || amount > std::numeric_limits<int>::max() || amount != std::floor(amount)) {
    throw Failure("the amount must be a whole number from 0 to 2147483647");
  }

  const Ref<PropertiesManager> wallet = TryLocate<PropertiesManager>();
  if (!wallet) throw Failure("there is no wallet outside the game scene");
  wallet->AddProperty(currency == "money" ? PropertyType::Money : PropertyType::EnGem, static_cast<int>(amount));
  return {};
}

}  // namespace

void AddWalletCommands(Driver& driver) { driver.Add("grant", Grant); }

}  // namespace drive
