// The fixture of the tests that work on a model.
#pragma once

#include <support/raises.hpp>
#include <support/recorder.hpp>
#include <support/value_printer.hpp>
#include <tindrel/model.hpp>

namespace support {

class ModelTest : public testing::Test {
protected:
    template <class X>
    X make() const {
        return X::create(model, {});
    }

    template <class Change>
    Recorder::Events announcedBy(Change const& change) const {
        return Recorder::during(model, change);
    }

    /// Runs `change` in a transaction that is not committed.
    template <class Change>
    void abandon(Change const& change) const {
        auto const transaction = model->beginTransaction(false);
        change();
    }

    Tindrel::Meta const& meta = Tindrel::metamodel();
    qz::zero::ModelConstellation constellation = qz::zero::ModelConstellation::create();
    qz::zero::Model model = qz::zero::Model::create({}, constellation);
};

}  // namespace support
