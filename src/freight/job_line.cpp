#include "freight/job_line.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "freight/job_board.h"
#include "gps/gps.h"

namespace boleia {
namespace {

constexpr float kLead = 60;       // m along the route: a turn shows in time to slow for it
constexpr float kArrowRate = 6;   // 1/s
constexpr float kInTheYard = 40;  // m
constexpr float kSamePlace = 1;   // m

// The first node at least `lead` metres along the route, or its last.
const Ponto& Ahead(const GPS::Route& route, Vec3 from, float lead) {
  for (const Ponto* node : route) {
    lead -= Distance(std::exchange(from, node->posicao), node->posicao);
    if (lead <= 0) return *node;
  }
  return *route.back();
}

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
  // The loading and payment notices take its place while they show.
  panel->SetActive(goal && !board->AguardarCarregamento->Active() &&
                   !board->TransferenciaRealizada->Active());
  if (!goal) return;
  title->text = !goal->title.empty()           ? goal->title
                : board->ViagensRealizadas > 0 ? "Pegue um frete"
                                               : "Pegue seu primeiro frete";
  place->text = goal->place;
  PointTo(*goal->marker);
}

const JobLine::Goal* JobLine::CurrentGoal() {
  if (job_.marker && job_.marker->Active()) return &job_;
  if (companies.empty()) return nullptr;
  const Goal& company = NearbyCompany();
  return company.marker->Active() ? &company : nullptr;
}

// A truck is slow to turn round, so one ahead is preferred; and it is kept until another is much
// better, or the line would change its mind at every bend.
const JobLine::Goal& JobLine::NearbyCompany() {
  constexpr float kDoublesAt = 75;  // degrees off the heading
  constexpr float kMuchBetter = 0.6f;
  const Object& truck = *gps->playerReal;
  const auto effort = [&](const Goal& goal) {
    const Vec3 way = goal.marker->Position() - truck.Position();
    return Length(way) * (1 + Angle(way, truck.Forward()) / kDoublesAt);
  };
  const Goal& best = *std::ranges::min_element(companies, {}, effort);
  if (!suggested_ || effort(best) < kMuchBetter * effort(*suggested_)) suggested_ = &best;
  return *suggested_;
}

// By road while the guidance leads there, and otherwise or in the yard as the crow flies.
void JobLine::PointTo(const Object& marker) {
  const Object& truck = *gps->playerReal;
  Vec3 aim = marker.Position();
  float metres = Distance(truck.Position(), aim);
  if (metres > kInTheYard && gps->gpsAtivado && !gps->rota.empty() &&
      Distance(gps->destinoT->Position(), aim) < kSamePlace) {
    aim = Ahead(gps->rota, truck.Position(), kLead).posicao;
    metres = LengthOf(gps->rota, truck.Position());
  }
  const float bearing = YawOf(aim - truck.Position()) - YawOf(truck.Forward());
  bearing_ = LerpAngle(bearing_, bearing, kArrowRate * engine().time.delta);
  arrow->SetLocalEuler({0, 0, -bearing_});
  distance->text = FormatDistance(metres);
}

}  // namespace boleia
