/*
 * Gives a fixed amount or a random one: for 5 and 8, a draw is 5, 6 or 7.
 */
#include "game/simulation/money/money_info.h"

namespace pelmora {

int MoneyInfo::GetAmount(bool random) const { return random ? Random().Range(AmountMin, AmountMax) : AmountMin; }

}  // namespace pelmora
