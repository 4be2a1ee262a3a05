// Reads the files of data/vehicles into a vehicle's settings. A key has the name of its field.
#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"

namespace boleia {

class Engine;
class ZorvVehicleController;
struct GroundEntry;

// A vehicle's file and those that it is `like`, the base first: each overrides the ones before.
using Tuning = std::vector<Data>;

Tuning LoadTuning(Engine& engine, const std::string& kind);

// The groups that say how it drives. Its wheels and its centre-of-mass marker must exist.
void ReadDrivingSettings(const Data& file, ZorvVehicleController& vehicle);
void ReadGroundEntry(const Data& data, GroundEntry& group);

template <class T>
void ReadSetting(const Data& data, std::string_view key, T& value) {
  data.Read(key, value);
}

template <class T>
void ReadSetting(const Data& data, std::string_view key, T& value, float low, float high) {
  if (data.Has(key)) data[key].Within(low, high);
  data.Read(key, value);
}

// Reads `group.field` from `data`, if it is there. A number may be given its lowest and highest.
#define BOLEIA_SETTING(field, ...) ReadSetting(data, #field, group.field __VA_OPT__(, ) __VA_ARGS__)

}  // namespace boleia
