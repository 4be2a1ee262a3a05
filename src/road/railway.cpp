/*
 * Drives the train along its track and works the crossing's booms and lights. The zone enables the
 * train, which starts afresh; each physics step then sets its pace, moves it and places the cars.
 * The crossing only asks the train whether it is near, so its warning follows the train's real
 * position.
 */
#include "road/railway.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace boleia {
namespace {

constexpr float kWarningSeconds = 14, kHornSeconds = 4;
constexpr float kBraking = 6, kPulling = 1.5f;  // m/s²
constexpr float kBoomSeconds = 2.5f;

}  // namespace

void SystemTrem::AtivaTrem() { Trem->SetActive(true); }
void SystemTrem::DesativaTrem() { Trem->SetActive(false); }

void SystemTrem::Entered() {
  TextoCuidado->SetActive(true);
  AtivaTrem();
}

void SystemTrem::Left() {
  TextoCuidado->SetActive(false);
  DesativaTrem();
}

void SystemTrem_Desactive::DesativaTrem() { TremDesativa->SetActive(false); }

void SystemTrem_Desactive::OnTriggerEnter(Collider& other) {
  if (!Tagged(other, {"Trem"})) return;
  ToDentro = true;
  DesativaTrem();
}

bool Train::AtCrossing() const {
  // At 20 m/s the road closes 280 m ahead. Five cars of 20 m and a 10 m road keep it closed until
  // the first car's middle is 105 m past.
  return Running() && along_ > crossingAt - speed * kWarningSeconds &&
         along_ < crossingAt + cars.size() * carLength + roadWidth / 2;
}

void Train::OnEnable() {
  along_ = startsAt;
  pace_ = speed;
  PlaceCars();
}

void Train::OnPhysicsStep() {
  const float hornAt = crossingAt - speed * kHornSeconds;
  const bool hornDue = along_ < hornAt;
  // What is left before the stopping point, where the front is half a car short of the road.
  const float room = crossingAt - roadWidth / 2 - carLength - along_;
  // Looks only after the horn point. Once the front has reached the road, room is at or below
  // minus half a car and the train no longer yields.
  const bool yields = !hornDue && room > -carLength / 2 && CrossingBlocked();
  // The highest pace from which kBraking still stops in time: 12 m of room allows 12 m/s, and none
  // allows 0.
  const float allowed = yields ? std::sqrt(2 * kBraking * std::max(room, 0.0f)) : speed;
  pace_ = std::min({pace_ + kPulling * Clock::kStep, allowed, speed});
  along_ += pace_ * Clock::kStep;
  PlaceCars();
  // hornDue was taken before the move, so the horn sounds only in the step that passes the point.
  if (hornDue && along_ >= hornAt) horn->Play();
}

bool Train::CrossingBlocked() const {
  const auto& found = engine().physics.OverlapBox(
      track(crossingAt) * Pose{kUp * 2.0f}, {5, 3.4f, roadWidth}, {kAllLayers, false, &object()});
  // Colliders without a body, such as fixed scenery, do not hold the train up.
  return std::ranges::any_of(found, [](const Collider* c) { return c->AttachedBody() != nullptr; });
}

void Train::PlaceCars() {
  for (size_t i = 0; i < cars.size(); ++i) cars[i]->SetPose(track(along_ - i * carLength));
}

void LevelCrossing::OnFrame() {
  const bool closed = train->AtCrossing();
  warning->SetActive(closed);
  const bool first = std::fmod(engine().time.now, 1.0) < 0.5;
  flashes[0]->SetActive(closed && first);
  flashes[1]->SetActive(closed && !first);
  const float wanted = closed ? 0 : 1;
  // Exact comparison works because MoveTowards ends on the target itself.
  if (raised_ == wanted) return;
  raised_ = MoveTowards(raised_, wanted, engine().time.delta / kBoomSeconds);
  for (const Ref<Object>& boom : booms)
    boom->SetLocalEuler({0, 0, -85 * SmoothStep(0, 1, raised_)});
}

}  // namespace boleia
