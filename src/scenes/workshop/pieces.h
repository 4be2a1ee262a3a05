// The steps that make the workshops, and what they share.
#pragma once

#include "engine/core/data.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/vehicle.h"
#include "workshop/oficina.h"

namespace boleia {

class JobBoard;

namespace workshop {

struct Fitting {
  Oficina& oficina;  // its object is always active, and so carries the savers and adjusters too
  const Vehicle& truck;
  std::string kind;  // the vehicle's; it begins each of its keys in the save
  Data settings;
};

// A section's panel: rows that scroll, over a footer that has the way back.
struct Page {
  Object& rows;
  Object& footer;
  Toast& notice;
};

// Menu.

inline constexpr float kMenuWidth = 440;
// The start menu and the four panels. The leave buttons go to the branches.
std::vector<Page> AddMenu(const Fitting& f, Object& gates);
void AddSubheading(Object& rows, std::string text);
Button& AddSaveButton(const Page& page, std::string name, std::string confirmation);

// Sections.

// Returns the part of the mud flap that hangs lower as the tail is raised.
Object& FitAccessories(const Fitting& f, const Page& page);
void FitSuspension(const Fitting& f, const Page& page, Object& apron);
void FitLights(const Fitting& f, const Page& page);
void FitPaint(const Fitting& f, const Page& page);

// A child whose mesh is made when it is first shown.
Object& AddLazyMesh(Object& parent, std::string name, std::function<MeshData()> make,
                    std::shared_ptr<Material> material, Vec3 position = {});

// Outdoors.

void AddDirtAndWash(const Vehicle& truck);
void AddTrailerYard(const Fitting& f, JobBoard& board);

}  // namespace workshop
}  // namespace boleia
