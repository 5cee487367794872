/*
 * Carries arrays into the words that members take, and turns what members answer back into arrays.
 * Reads, writes and method calls first refuse a member that is not open to everyone; then `Inputs`
 * fits the values to the declared types, `toWord` packs them, and `immediateValue` or the array
 * behind the word gives the answer. A word may hold no more than an array's address, so the
 * `Inputs` that owns the converted arrays has to outlive the member's run. Construction takes the
 * same road through `run`, with the new object handed over in the output word.
 */
#include <platform/pyxl/dispatch.hpp>

#include <platform/pyxl/object.hpp>
#include <platform/pyxl/types.hpp>

namespace pyxl {
namespace {

using internal::makeInterned;

/// Null when no conversion is registered for `target`, or it does not read the value.
ArrayPtr convert(Array const& value, Name target) {
    // A conversion from the value's own class goes before one from any type. The first one
    // registered decides: if it answers null, the second is not asked.
    for (auto const from : {value.className(), std::string_view(types::any)}) {
        if (auto const* conversion = COSTypeRepository::getConversion(makeInterned(from), target))
            return conversion->convert(&value);
    }
    return nullptr;
}

// For a type other than the three scalars the word borrows the address of `value`, which must
// therefore stay alive as long as the word is used.
Word toWord(Array const& value, Name type) {
    if (type.text() == types::doubleScalar) return Word(value.toDouble());
    if (type.text() == types::logicalScalar) return Word(value.toBool());
    if (type.text() == types::int32Scalar) return Word(value.toInt32());
    return Word(&value);
}

/// The value of a word that holds it itself, and nothing for one that holds an array's address.
std::optional<Array> immediateValue(Word word, Name type) {
    if (type.text() == types::doubleScalar) return word.toDouble();
    if (type.text() == types::logicalScalar) return word.toBool();
    if (type.text() == types::int32Scalar) return word.toInt32();
    return std::nullopt;
}

/// Makes the inputs of one member fit their types, and keeps the converted ones alive.
class Inputs {
public:
    Inputs(std::string_view className, std::string_view member) noexcept
        : className_(className), member_(member) {}

    // Tries the conversion registered for the type name with the property suffix before the one
    // for the plain type. Whichever is used, its result has to fit the plain `type`.
    Array const& fitValue(Array const& value, Name type) {
        auto const preferred = makeInterned(std::string(type.text()).append(types::propertySuffix));
        if (auto const* fitting = tryFit(value, type, {preferred, type})) return *fitting;
        refuse("its value", value, type);
    }

    std::vector<Word> fitArguments(std::span<Array const> values,
                                   COSMethodSignature const& signature) {
        auto const& declared = signature.inputs();
        if (values.size() < signature.requiredInputs() || values.size() > declared.size()) {
            // With 1 required and 3 declared inputs the message says "1 to 3"; with 2 of each it
            // says just "2".
            auto takes = std::to_string(signature.requiredInputs());
            if (signature.requiredInputs() != declared.size())
                takes += " to " + std::to_string(declared.size());
            qvErrMsgId(errors::key_WrongInputCount(path(), takes, std::to_string(values.size())));
        }

        std::vector<Word> words;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Unlike a property's value, an argument has only the declared type as its conversion
            // target.
            auto const* fitting = tryFit(values[i], declared[i], {declared[i]});
            if (!fitting) refuse("input " + std::to_string(i + 1), values[i], declared[i]);
            words.push_back(toWord(*fitting, declared[i]));
        }
        return words;
    }

private:
    // A value that fits is passed on as it is, without a copy. Otherwise the first target whose
    // conversion yields an array decides: the inner call has no targets, so that array either fits
    // or the answer is null, and later targets are not tried. Growing `converted_` moves the
    // pointers and not the arrays, so addresses handed out earlier stay valid.
    Array const* tryFit(Array const& value, Name type, std::initializer_list<Name> targets) {
        if (types::fits(value, type.text())) return &value;
        for (auto const target : targets) {
            if (auto converted = convert(value, target))
                return tryFit(*converted_.emplace_back(std::move(converted)), type, {});
        }
        return nullptr;
    }

    std::string path() const { return joinNames(className_, member_); }

    [[noreturn]] void refuse(std::string_view input, Array const& value, Name type) const {
        qvErrMsgId(errors::key_WrongInputType(path(), input, type.text(), value.describe()));
    }

    std::string_view className_;
    std::string_view member_;
    std::vector<ArrayPtr> converted_;
};

/// Runs a method that finds `output` in its first output, and answers what it left there.
Word run(COSClass const& owner, COSMethodInfo const& method, std::span<Array const> values,
         Word output, COSClient const& client) {
    auto const& signature = method.getMethodSignature();
    Inputs inputs(owner.getName().text(), method.getName());
    auto const words = inputs.fitArguments(values, signature);
    // The address of `output` goes along even when the count is 0, which is how a constructor
    // without a declared output still finds its object. `inputs` stays in scope until `invoke` is
    // done, as `words` may point into it.
    Call call{client, signature.output().empty() ? 0 : 1, &output, words};
    method.invoke(call);
    return output;
}

}  // namespace

Array readProperty(COSClass const& owner, COSPropInfo const& property, COSInterface& object) {
    if (property.getGetAccess() != Access::everyone)
        owner.refuseMember("readable property", property.getName());

    auto const type = property.getDataType();
    auto const word = property.get(&object);
    auto immediate = immediateValue(word, type);
    // The content is moved out before `destroyValue` runs, because the getter may free the array
    // there.
    auto value = std::move(immediate ? *immediate : *word.toArray());
    property.destroyValue(hostProgram, word);
    return value;
}

void writeProperty(COSClass const& owner, COSPropInfo const& property, COSInterface& object,
                   Array const& value) {
    if (!isWritable(property))
        qvErrMsgId(errors::key_ReadOnlyProperty(owner.getName().text(), property.getName()));

    auto const type = property.getDataType();
    Inputs inputs(owner.getName().text(), property.getName());
    // `inputs` is a named local so that a converted array is still there while the setter reads
    // the word.
    property.set(&object, toWord(inputs.fitValue(value, type), type));
}

Array invokeMethod(COSClass const& owner, COSMethodInfo const& method,
                   std::span<Array const> inputs) {
    if (method.getMemberAccess() != Access::everyone)
        owner.refuseMember("public method", method.getName());

    auto const word = run(owner, method, inputs, Word(), hostProgram);
    auto const type = method.getMethodSignature().output();
    if (auto immediate = immediateValue(word, type)) return std::move(*immediate);
    // A null result is answered as the empty array.
    auto const result = matrix::from_telvar(word.toArray());
    return result ? std::move(*result) : Array();
}

Array convertForProperty(std::string_view className, std::string_view property, Name type,
                         Array const& value) {
    // The result is copied into the returned array before the temporary `Inputs`, which may own
    // it, is destroyed.
    return Inputs(className, property).fitValue(value, type);
}

bool isWritable(COSPropInfo const& property) {
    return property.hasSetter() && property.getSetAccess() == Access::everyone;
}

}  // namespace pyxl

pyxl::ArrayPtr omConstructObjectWithClient(pyxl::Name className, std::span<qvArray const> inputs,
                                           pyxl::COSClient const& client) {
    using namespace pyxl;

    auto const& type = COSClass::getClass(className);
    if (type.info()->isAbstract()) {
        type.info()->classIsAbstract();
        qvErrMsgId(errors::key_AbstractClass(className.text()));
    }
    // Allocated first: once the constructor has had its effect, nothing may fail.
    auto object = omCreatePYXLMatrix(1, 1, className);
    // The word that `run` answers is not needed, since the constructor works on the array that
    // `object` owns. Should it raise, `object` frees that array.
    run(type, type.getConstructor(), inputs, Word(object.get()), client);
    return object;
}
