#pragma once

// What the Autoplayer knows how to do. To teach it a feature, write a chore and list it in autoplayer.cpp.
namespace drive {

class Autoplayer;

/// Does one errand if it wants doing, and answers whether it did.
using Chore = bool (*)(Autoplayer& player);

// money_chores.cpp

/// Buys the upgrades that are worth their price, and closes the dialog.
bool BuyInOpenDialog(Autoplayer& player);
bool CloseOpenDialog(Autoplayer& player);
bool SitOutTour(Autoplayer& player);
bool GoToUpgrades(Autoplayer& player);

/// Once it can pay for the whole step.
bool Build(Autoplayer& player);

/// Once the piles would pay for the step.
bool Collect(Autoplayer& player);

// gym_chores.cpp

/// Empties the bag where there is room.
bool Deliver(Autoplayer& player);

/// Takes the coins of a full miner to an idle trader, which sells them.
bool SellCoins(Autoplayer& player);

// These two fetch goods, first throwing away a load that nobody wants.
bool FillEmptyShelf(Autoplayer& player);
bool TopUpShelf(Autoplayer& player);

bool Serve(Autoplayer& player);

// event_chores.cpp

/// Stands still in the zone of a broken machine or miner until it works again.
bool Repair(Autoplayer& player);

/// Stands still beside a customer who phones in a queue or sleeps on a machine until the problem is solved.
bool SolveProblem(Autoplayer& player);

// shell_chores.cpp

/// Taps the offline dialog's retry once the connection is back.
bool RetryConnection(Autoplayer& player);

/// Closes whatever dialog lies over the joystick, by its close button, when no chore knows it: a careless player
/// leaves the settings, the profile, the friends or a registration form open.
bool LeaveStrayDialog(Autoplayer& player);

/// Goes back to the city from the world map, and from a place's dialog on it, where a careless player may have left
/// the game.
bool LeaveWorldMap(Autoplayer& player);

/// Closes the request for a rating without rating, as a player in a hurry does.
bool DeclineRating(Autoplayer& player);

/// Takes the reward of a level-up, which the dialog holds until then.
bool ClaimLevelReward(Autoplayer& player);

/// Goes back to play from the dialog of a payment that fell short.
bool LeaveNotEnough(Autoplayer& player);

// thief_chores.cpp

/// Steps onto the nearest chase pad while a thief steals, then runs the thief down.
bool ChaseThief(Autoplayer& player);

// trade_chores.cpp

/// Closes the summary of a trade, which holds the action queue.
bool CloseTradeSummary(Autoplayer& player);

/// Starts a trade from the open start dialog, and while it runs buys low and sells high.
bool KeepTrading(Autoplayer& player);

/// Collects what a trade left, pays the money fee once the coins are in, and steps onto the start spot.
bool OpenTradeRoom(Autoplayer& player);
/// Closes the news, missions, prizes and brand-coin dialogs, which a spot, a button or the start opens.
bool LeaveOnlineDialogs(Autoplayer& player);

// tutorial_chores.cpp

/// Closes an open tutorial dialog once it has been read.
bool ReadLesson(Autoplayer& player);

/// Goes where the tutorial points, when no other chore would.
bool FollowTutorial(Autoplayer& player);

/// Closes the skin shop, which opens when the way crosses its pad, a building's skins, which open after a purchase,
/// and the shop with its payment sheet: the player keeps the look that there is and spends no real money.
bool LeaveSkinShop(Autoplayer& player);

/// Closes the lottery, which opens when the way crosses its spot in the region-bound edition.
bool LeaveLottery(Autoplayer& player);

}  // namespace drive
