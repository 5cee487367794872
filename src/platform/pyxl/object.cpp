#include <platform/pyxl/object.hpp>

#include <platform/pyxl/class.hpp>
#include <platform/pyxl/error.hpp>

#include <algorithm>

using pyxl::Array;
using pyxl::ArrayPtr;
using pyxl::COSClass;
using pyxl::COSInterface;
using pyxl::COSInterfacePtr;

COSInterface::~COSInterface() {
    if (native_) releaser_->releaseNative(native_);
}

void* COSInterface::getNativeObject(Name className) const {
    return native_ && COSClass::getClass(className_).isA(className.text()) ? native_ : nullptr;
}

namespace {

void requireObjectAt(Array const& array, std::size_t index) {
    if (index >= array.elements<COSInterfacePtr>().size())
        qvErrMsgId(pyxl::errors::key_IndexOutOfRange(std::to_string(index), array.describe()));
}

}  // namespace

bool omIsPYXL(qvArray const* array) noexcept { return array->classId() == qvClassID::object; }

COSInterfacePtr omGetArrayElement(qvArray const* array, std::size_t index) {
    requireObjectAt(*array, index);
    return array->elements<COSInterfacePtr>()[index];
}

void omSetArrayElement(qvArray* array, std::size_t index, COSInterfacePtr object) {
    requireObjectAt(*array, index);
    array->mutableElements<COSInterfacePtr>()[index] = std::move(object);
}

ArrayPtr omCreatePYXLEmpty(pyxl::Name className) {
    return std::make_unique<Array>(std::vector<COSInterfacePtr>{}, 0, className);
}

ArrayPtr omCreatePYXLMatrix(std::size_t rows, std::size_t columns, pyxl::Name className) {
    std::vector objects(rows * columns, std::make_shared<COSInterface>(className));
    return std::make_unique<Array>(std::move(objects), rows, className);
}

void omSetClassOfHeterogeneousArray(qvArray* array) {
    auto const& objects = array->elements<COSInterfacePtr>();
    if (objects.empty()) return;

    for (auto const* common = &COSClass::getClass(objects.front()->className()); common;
         common = common->superclass()) {
        auto const belongs = [common](COSInterfacePtr const& object) {
            return COSClass::getClass(object->className()).isA(common->getName().text());
        };
        if (std::all_of(objects.begin(), objects.end(), belongs)) {
            *array = Array(objects, array->rows(), common->getName());
            return;
        }
    }
}

ArrayPtr omCreateBuiltinBasedArrayFromUnderlyingArray(pyxl::Name className, qvArray const* values) {
    auto object = std::make_shared<COSInterface>(className);
    object->setUnderlying(*values);
    return std::make_unique<Array>(Array::object(std::move(object)));
}

qvArray const* omGetUnderlyingArray(qvArray const* array) noexcept { return &array->underlying(); }

std::size_t omGetNumberOfElementsInUnderlyingArray(qvArray const* array) noexcept {
    return array->underlying().size();
}
