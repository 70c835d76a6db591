/*
 * Builds a do-nothing BoostBase whose concrete class stays local here, so callers get one only
 * through MakeInertBoost.
 */
#include "game/data/catalog/boost_base.h"

namespace Orvandel {

namespace {

class InertBoost final : public BoostBase {
public:
    using BoostBase::BoostBase;
    void ApplyBoost(Engine::Object&) const override {}
    void RemoveBoost() const override {}
};

}

std::unique_ptr<BoostBase> MakeInertBoost(const BoostSettings& settings) {
    return std::make_unique<InertBoost>(settings);
}

}
