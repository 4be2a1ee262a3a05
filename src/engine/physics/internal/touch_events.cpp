/*
 * Queues touch events during a step and passes them on later, first as one side sees them and then
 * reversed for the other. On each side the collider's object hears first, then the object of its
 * body if that is a different one. Forget handles a shape that is going away, telling only the
 * side that remains.
 */
#include "engine/physics/internal/touch_events.h"

namespace boleia {
namespace {

TouchEvent Reversed(TouchEvent event) {
  std::swap(event.a, event.b);
  event.relativeVelocity = -event.relativeVelocity;
  event.impulse = -event.impulse;
  // The sides are already swapped here, so `event.a` is the new listener's own shape.
  for (ContactPoint& point : event.points) point = {point.point, -point.normal, &event.a->collider};
  return event;
}

void Call(Component& listener, const TouchEvent& event) {
  Collider& other = event.b->collider;
  // The points are a view into the event, good only during the call.
  const Collision collision{other, event.relativeVelocity, event.impulse,
                            std::span(event.points).first(event.pointCount)};
  switch (event.callback) {
    case Callback::TriggerEnter:
      return listener.OnTriggerEnter(other);
    case Callback::TriggerStay:
      return listener.OnTriggerStay(other);
    case Callback::TriggerExit:
      return listener.OnTriggerExit(other);
    case Callback::CollisionEnter:
      return listener.OnCollisionEnter(collision);
    case Callback::CollisionStay:
      return listener.OnCollisionStay(collision);
    default:
      return listener.OnCollisionExit(collision);
  }
}

void TellFirstSide(const TouchEvent& event) {
  const auto call = [&](Component& listener) { Call(listener, event); };
  Object& own = event.a->collider.object();
  own.Notify(event.callback, call);
  Object* body = event.a->bodyObject.Get();
  if (body && body != &own) body->Notify(event.callback, call);
}

bool Listens(const Shape& shape, Callback callback) {
  return shape.collider.object().Listens(callback) ||
         (shape.bodyObject && shape.bodyObject->Listens(callback));
}

}  // namespace

bool TouchEvents::Heard(Callback callback, const Shape& a, const Shape& b) {
  return Listens(a, callback) || Listens(b, callback);
}

void TouchEvents::Deliver() {
  // A listener may disable colliders, which adds their exits to the list.
  for (size_t i = 0; i < waiting_.size(); ++i) {
    // A copy, because a listener can add events and so move the list's storage.
    const TouchEvent event = waiting_[i];
    const bool stay =
        event.callback == Callback::TriggerStay || event.callback == Callback::CollisionStay;
    // A stay is dropped if either shape has left the index since; enters and exits are still
    // delivered.
    if (stay && !(event.a->leaf && event.b->leaf)) continue;
    TellFirstSide(event);
    TellFirstSide(Reversed(event));
  }
  waiting_.clear();
}

void TouchEvents::Forget(const Shape& shape) {
  const auto involved = [&](const TouchEvent& e) { return e.a == &shape || e.b == &shape; };
  for (size_t i = 0; i < waiting_.size(); ++i) {
    if (!involved(waiting_[i])) continue;
    // Turned so that the departing shape is always `b` and the first side is the one to tell.
    const TouchEvent event = waiting_[i].a == &shape ? Reversed(waiting_[i]) : waiting_[i];
    if (event.a->collider.Enabled()) TellFirstSide(event);
  }
  std::erase_if(waiting_, involved);
}

}  // namespace boleia
