#include <tindrel/model/channel.hpp>

namespace Tindrel::model {

using namespace frame;

ClassTable const& Channel::Impl::table() {
    static Table const table{
        ImplOf::table(),
        StoredValue{&Meta::channelStart, &Impl::start_},
        StoredValue{&Meta::channelEnd, &Impl::end_},
        StoredValue{&Meta::channelOriginalSize, &Impl::originalSize_},
    };
    return table;
}

Channel::Impl::Impl(BuilderImpl& builder, frame::Uuid const& uuid)
    : Impl(builder.getModel(), uuid) {
    builder.initialise(*this);
}

void Channel::Impl::setStart(double start) { setStored(*this, start_, start, &Meta::channelStart); }

void Channel::Impl::setEnd(double end) { setStored(*this, end_, end, &Meta::channelEnd); }

void Channel::Impl::setOriginalSize(double originalSize) {
    setStored(*this, originalSize_, originalSize, &Meta::channelOriginalSize);
}

}  // namespace Tindrel::model
