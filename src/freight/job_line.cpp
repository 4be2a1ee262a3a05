#include "freight/job_line.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "freight/job_board.h"
#include "gps/gps.h"

namespace boleia {
namespace {

constexpr size_t kNodesAhead = 2;  // far enough along the route to announce a turn
constexpr float kArrowRate = 6;    // 1/s
constexpr float kInTheYard = 40;   // m
constexpr float kSamePlace = 1;    // m

float LengthOf(const GPS::Route& route, Vec3 from) {
  float length = 0;
  for (const Ponto* node : route)
    length += Distance(std::exchange(from, node->posicao), node->posicao);
  return length;
}

}  // namespace

std::string FormatDistance(float metres) {
  const long tens = std::lround(metres / 10), tenths = std::lround(metres / 100);
  if (tens < 100) return fmt::format("{} m", tens * 10);
  return fmt::format("{},{} km", tenths / 10, tenths % 10);
}

void JobLine::ShowRoute() {
  if (const Goal* goal = CurrentGoal()) gps->LigarGPS(*gps->playerReal, *goal->marker);
}

void JobLine::OnFrame() {
  const Goal* goal = CurrentGoal();
  panel->SetActive(goal && !board->AguardarCarregamento->Active());
  if (!goal) return;
  title->text = goal->title;
  place->text = goal->place;
  PointTo(*goal->marker);
}

const JobLine::Goal* JobLine::CurrentGoal() const {
  if (job_.marker && job_.marker->Active()) return &job_;
  if (board->ViagensRealizadas > 0 || companies.empty()) return nullptr;
  const Vec3 truck = gps->playerReal->Position();
  const Goal& nearest = *std::ranges::min_element(
      companies, {}, [&](const Goal& goal) { return Distance(truck, goal.marker->Position()); });
  return nearest.marker->Active() ? &nearest : nullptr;
}

// By road while the guidance leads there, and otherwise or in the yard as the crow flies.
void JobLine::PointTo(const Object& marker) {
  const Object& truck = *gps->playerReal;
  Vec3 aim = marker.Position();
  float metres = Distance(truck.Position(), aim);
  if (metres > kInTheYard && gps->gpsAtivado && gps->rota.size() > kNodesAhead &&
      Distance(gps->destinoT->Position(), aim) < kSamePlace) {
    aim = gps->rota[kNodesAhead]->posicao;
    metres = LengthOf(gps->rota, truck.Position());
  }
  const float bearing = YawOf(aim - truck.Position()) - YawOf(truck.Forward());
  bearing_ = LerpAngle(bearing_, bearing, kArrowRate * engine().time.delta);
  arrow->SetLocalEuler({0, 0, -bearing_});
  distance->text = FormatDistance(metres);
}

}  // namespace boleia
