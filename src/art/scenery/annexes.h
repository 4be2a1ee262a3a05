// What lines the sides of a yard, and tells a driver who stands in it what the firm does. Each is
// drawn round the middle of a raised apron, with the yard towards +z.
#pragma once

#include "art/scenery/premises.h"

namespace boleia::scenery {

inline constexpr Vec2 kAnnexSize{30, 10};

// The apron and what stands on it.
Model MakeAnnex(Premises& p, void (*draw)(Premises&), Color ground);

void TrailerBays(Premises& p);
void ContainerStacks(Premises& p);
void Stores(Premises& p);
void Tanks(Premises& p);
void Aggregates(Premises& p);
void Timber(Premises& p);
void MachineShed(Premises& p);
void Corral(Premises& p);
void CarPort(Premises& p);
void SnackBar(Premises& p);

}  // namespace boleia::scenery
