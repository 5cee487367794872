// An interval in which the straightening may place connectors.
#pragma once

#include <tindrel/model/handles.hpp>

namespace Tindrel::model {

class Channel::Impl : public frame::ImplOf<Channel> {
public:
    class BuilderImpl;

    using ImplOf::ImplOf;
    Impl(BuilderImpl& builder, frame::Uuid const& uuid);
    static frame::ClassTable const& table();

    double getStart() const noexcept { return start_; }
    void setStart(double start);

    double getEnd() const noexcept { return end_; }
    void setEnd(double end);

    double getOriginalSize() const noexcept { return originalSize_; }
    void setOriginalSize(double originalSize);

private:
    double start_ = 0;
    double end_ = 0;
    double originalSize_ = 0;
};

class Channel::Impl::BuilderImpl : public frame::BuilderLevel<Channel> {
public:
    using BuilderLevel::BuilderLevel;

    void doSetStart(double start) { give(&Meta::channelStart, start); }
    double getStart() const { return given<double>(&Meta::channelStart); }
    void doSetEnd(double end) { give(&Meta::channelEnd, end); }
    double getEnd() const { return given<double>(&Meta::channelEnd); }
    void doSetOriginalSize(double originalSize) { give(&Meta::channelOriginalSize, originalSize); }
    double getOriginalSize() const { return given<double>(&Meta::channelOriginalSize); }
};

class Channel::Constrainables : public frame::ConstrainablesOf<Channel> {
public:
    using ConstrainablesOf::ConstrainablesOf;

    Member<double> start{here(), metamodel().channelStart};
    Member<double> end{here(), metamodel().channelEnd};
    Member<double> originalSize{here(), metamodel().channelOriginalSize};
};

}  // namespace Tindrel::model
