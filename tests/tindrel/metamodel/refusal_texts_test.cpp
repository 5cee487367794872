/*
 * Checks the wording of refusals: a table pairs a call that must fail with fragments that its
 * message must contain. The fixture finds a property serializer by type and key for the parsing
 * cases, while the other cases go straight to a factory, a collection constructor or an
 * operation's invoker. The exception is turned into text by one helper, and a single loop looks
 * for the fragments in that text.
 */
#include <platform/qz0/meta/serializer.hpp>
#include <support/model_test.hpp>
#include <tindrel/metamodel/factories.hpp>

namespace {

using namespace qz::zero;
using namespace Tindrel::model;
using testing::HasSubstr;

/// What `what()` says of the failure of `call`.
template <class Call>
std::string whatOf(Call const& call) {
    try {
        call();
    } catch (std::exception const& failure) {
        return failure.what();
    }
    // Holds none of the fragments expected below, so a call that does not fail makes its case
    // fail.
    return "nothing raised";
}

class RefusalTexts : public support::ModelTest {
protected:
    Value parse(meta::Type const& type, std::string_view key, std::u16string const& text,
                meta::Type const& as) const {
        auto const& registry = meta::PropertySerializerRegistry::getInstance();
        // Type and key must name a registered serializer, as the result of the lookup is
        // dereferenced at once.
        return registry.getPropertySerializer(type, key)->parseValue(text, as);
    }
};

// Each text names what was refused, so that it can be told from any other refusal.
TEST_F(RefusalTexts, NameWhatWasRefused) {
    auto const side = make<BlockSide>();
    Value const untyped({meta::Type(), Value::Kind::Scalar});
    struct Case {
        std::function<void()> call;
        std::vector<std::string> named;
    };
    // The text with a null inside is built with its length, 5; from the pointer alone it would end
    // after "Ea". Its message has to show the null as \x00 and still go on to "st".
    Case const cases[] = {
        {[&] { parse(meta.direction, "", u"Up", meta.direction); },
         {"model.Direction", "\"Up\"", "key \"\""}},
        {[&] { parse(meta.direction, "ID", u"9", meta.direction); },
         {"model.Direction", "\"9\"", "key \"ID\""}},
        {[&] { parse(meta.bundleMoveability, "PublicID", u"", meta.bundleMoveability); },
         {"model.BundleMoveability", "\"\"", "key \"PublicID\""}},
        {[&] { parse(meta.direction, "", std::u16string(u"Ea\0st", 5), meta.direction); },
         {"\"Ea\\x00st\" under the key \"\"."}},
        {[&] { makeOwnedCollection<BlockSide>(make<Connector>(), meta.blockBlockSides); },
         {"CannotOwnCollection", "model.Connector", "model.Block.BlockSides"}},
        {[&] {
             UnorderedElementSet<BlockSide>(make<Block>().get(), meta.blockBlockSides,
                                            meta.blockSideBlock);
         },
         {"CannotKeepOppositeApart", "model.Block.BlockSides", "model.BlockSide.Block"}},
        {[&] { parse(meta.direction, "", u"East", meta::Type()); },
         {"UntypedValue", "has no type"}},
        {[&] { meta.blockSideHasEnoughSpace->getInvoker()->invoke(side, {untyped}); },
         {"UntypedValue", "has no type"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto const what = whatOf(c.call);
        for (auto const& part : c.named) EXPECT_THAT(what, HasSubstr(part));
    }
}

}  // namespace
