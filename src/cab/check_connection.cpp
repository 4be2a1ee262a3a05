/*
 * Polls the network state in every frame and shows or hides the buttons to match.
 */
#include "cab/check_connection.h"

#include "engine/engine.h"
#include "engine/platform/reachability.h"

namespace boleia {

void CheckConnection::OnFrame() {
  Conected = engine().Shared<Reachability>().Online();
  NotConected = !Conected;
  Botoes->SetActive(Conected);
}

}  // namespace boleia
