#pragma once

#include "engine/scene/Action.h"

/// Turns a node about its vertical axis, seen from straight ahead: its width follows the cosine of the angle while
/// its height stays. 270 to 360 degrees turns a face in, 0 to 90 turns it away.
class CardFlip : public engine::ActionInterval {
public:
    static engine::Ref<CardFlip> create(float duration, float fromDegrees, float toDegrees) {
        return engine::make<CardFlip>(duration, fromDegrees, toDegrees);
    }
    CardFlip(float duration, float fromDegrees, float toDegrees)
        : ActionInterval(duration), m_from(fromDegrees), m_to(toDegrees) {}

    engine::Ref<engine::Action> clone() const override { return create(m_duration, m_from, m_to); }
    void update(float progress) override;

private:
    float m_from;
    float m_to;
};
