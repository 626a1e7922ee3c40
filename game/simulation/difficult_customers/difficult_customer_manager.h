#pragma once

#include "game/simulation/difficult_customers/difficult_customer_controller.h"

namespace pelmora {

struct InGameEventsData;

class BuildingPlace;
class CityController;

/// Knows the places that difficult customers can block, lets the kinds come as the city grows, makes one customer
/// difficult when asked, points at the problem, and pays for its solving.
class DifficultCustomerManager : public Component {
 public:
  /// A host, and the arrow that points to its customer.
  struct DifficultCustomerController {
    int id = 0;
    Ref<IDifficultCustomerController> difficultCustomerController;
  };

  /// A host registers when it wakes: `AddToControllers(*this)`.
  template <class Host>
  void AddToControllers(Host& host) {
    difficultCustomerControllers.push_back({0, Ref<Host>(host)});
    OnAddToControllers.Raise(host);
  }

  /// Makes a customer of one host difficult, the kinds taken in turn in a random order. It waits for nothing: a host
  /// of that kind that can take none fails the request.
  void CreateDifficultCustomer();

  /// The host's problem has started.
  void ShowArrow(IDifficultCustomerController& host);
  void SolvedDifficultCustomerProblem(IDifficultCustomerController& host);

  const std::vector<DifficultCustomerController>& DifficultCustomerControllers() const {
    return difficultCustomerControllers;
  }

  const std::vector<DifficultCustomerType>& UnlockedTypes() const { return difficultCustomerTypesMainList; }

  Event<Customer&> OnSolvedDifficultCustomer;
  Event<> OnFailCreateDifficultCustomer;
  Event<IDifficultCustomerController&> OnDifficultCustomerCreated;
  /// A host has registered: one whose building is bought later wakes later.
  Event<IDifficultCustomerController&> OnAddToControllers;

 private:
  void OnFirstRun() override;
  void UnlockTypes();
  void OnBuildingPlacePurchased(BuildingPlace& place);
  void Unlock(DifficultCustomerType type);
  DifficultCustomerType DrawType();
  DifficultCustomerController* FindRecord(const IDifficultCustomerController& host);

  Asset<InGameEventsData> inGameEventsData;
  std::vector<DifficultCustomerController> difficultCustomerControllers;
  std::vector<DifficultCustomerType> difficultCustomerTypesMainList;  ///< The kinds that may come.
  std::vector<DifficultCustomerType> tempDifficultCustomerTypesList;  ///< Those not yet drawn in this turn.
  Ref<CityController> _cityController;

  BIND_FIELDS(inGameEventsData)
};

}  // namespace pelmora
