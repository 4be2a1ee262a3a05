// The line on screen that says where to go: to the job's destination or, with no job taken, to a
// company nearby.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class GPS;
class JobBoard;
class Text;

// "850 m", "2,4 km".
std::string FormatDistance(float metres);

class JobLine : public Component {
 public:
  // It counts for as long as its marker is active. A company's has no title: the line says whether
  // it would be the first freight.
  struct Goal {
    std::string title, place;
    Ref<Object> marker;
  };

  Ref<JobBoard> board;
  Ref<GPS> gps;
  std::vector<Goal> companies;
  Ref<Object> panel;
  Ref<Object> arrow;
  Ref<Text> title, place, distance;

  void Follow(Goal job) { job_ = std::move(job); }
  // Asks the guidance for the way to what the line shows.
  void ShowRoute();

  void OnFrame() override;

 private:
  const Goal* CurrentGoal();
  const Goal& NearbyCompany();
  void PointTo(const Object& marker);

  Goal job_;
  const Goal* suggested_ = nullptr;  // one of `companies`
  float bearing_ = 0;                // degrees right of the truck's heading
};

}  // namespace boleia
