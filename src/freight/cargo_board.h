// The boards that load the truck themselves, over a table of routes. They pay nothing: the same pay
// buttons are bound to DinheiroKombi.
#pragma once

#include <map>

#include "freight/job_board.h"
#include "freight/routes.h"

namespace boleia {

class CargoBoard : public JobBoard {
 public:
  const RouteTable table;
  // The objects that the table's rows name, but for the lists that JobBoard keeps.
  std::map<std::string, Ref<Object>> fields;

  // Each object fills the field of its own name.
  void Fill(auto&... objects) { (fields.emplace(objects.name, objects), ...); }

  void Abre(const CompanyRow& company);
  // Leaves the board without a cargo.
  void Fecha(const CompanyRow& company);
  virtual void Aceitou(const RouteRow& route);
  virtual void Terminou(const RouteRow& route);

  void OnFirstFrame() override;

 protected:
  explicit CargoBoard(RouteTable routes) : table(std::move(routes)) {}

  Object& Field(const std::string& name) const;

 private:
  void Show(const Names& names, bool shown) const;
  void OpenDestination(const DestinationRow& destination, bool open) const;
  void OnClick(const std::string& button, std::function<void(CargoBoard&)> handler);
};

class Fretes : public CargoBoard {
 public:
  explicit Fretes(RouteTable routes) : CargoBoard(std::move(routes)) {}
};

class Fretes1313 : public CargoBoard {
 public:
  explicit Fretes1313(RouteTable routes) : CargoBoard(std::move(routes)) {}
};

// The heavy hauler's: its loads are trailers, they weigh on the truck, and the workshops close.
class Backup : public CargoBoard {
 public:
  // While loaded.
  float MassVeh = 0;  // kg
  float EngineVeh = 0, SpeedEngVeh = 0;

  explicit Backup(RouteTable routes) : CargoBoard(std::move(routes)) {}

  void Aceitou(const RouteRow& route) override;
  void Terminou(const RouteRow& route) override;
};

}  // namespace boleia
