// The exceptions that carry messages, and the out-of-memory exception.
//
// Catch `std::exception` for any failure, `IMsgIDException` to read its catalog, key and
// arguments, or `Exception<M>` for the message type M alone.
#pragma once

#include <platform/foundation/boost.hpp>
#include <platform/foundation/message.hpp>

#include <boost/exception/exception.hpp>

#include <exception>
#include <new>
#include <string>

namespace foundation::core::except {

class IException : public jxboost::exception, public jxboost::exception_detail::clone_base {
public:
    virtual char const* what() const noexcept { return text_.c_str(); }
    virtual std::u16string convert_str(std::u16string const& text) const { return text; }
    virtual std::u16string convert_str(std::string const& text) const;
    /// `what()` as UTF-16.
    virtual std::u16string ToUstringImpl() const { return convert_str(std::string(what())); }

protected:
    explicit IException(std::string text) noexcept : text_(std::move(text)) {}

private:
    std::string text_;
};

/// A failure that the caller brought about.
class IUserException : public IException {
protected:
    using IException::IException;
};

/// A failure that no caller could have avoided.
class IInternalException : public IException {
protected:
    using IException::IException;
};

/// A failure with a message. `what()` is the error id, a colon and the message's sentence.
class IMsgIDException : public IUserException {
public:
    virtual std::string GetID() const = 0;
    /// The message's sentence alone.
    virtual std::u16string GetUnicodeMessageTxt() const;
    virtual resource_core::BaseMsgID const& GetBaseMsgIDObj() const noexcept = 0;

    /// The catalog and the key, joined by a colon.
    static std::string get_error_id(resource_core::BaseMsgID const& message);

protected:
    explicit IMsgIDException(resource_core::BaseMsgID const& message);
};

template <class Message, class StandardBase = std::exception, class = void>
class Exception : public IMsgIDException, public StandardBase {
public:
    explicit Exception(Message const& message)
        : IMsgIDException(message), message_(message), id_(get_error_id(message)) {}

    /// The caller owns the copy.
    Exception const* clone() const override { return new Exception(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    char const* what() const noexcept override { return IMsgIDException::what(); }
    std::string GetID() const override { return id_; }
    resource_core::BaseMsgID const& GetBaseMsgIDObj() const noexcept override { return message_; }

private:
    Message message_;
    std::string id_;
};

template <>
class Exception<IInternalException, std::bad_alloc, void> : public IInternalException,
                                                            public std::bad_alloc {
public:
    char const* what() const noexcept override { return IInternalException::what(); }
    std::u16string ToUstringImpl() const override;

protected:
    Exception() noexcept;
};

namespace detail {

class bad_alloc_impl : public std::bad_alloc {
public:
    class internal final : public Exception<IInternalException, std::bad_alloc> {
    public:
        internal const* clone() const override { return new internal(*this); }
        [[noreturn]] void rethrow() const override { throw *this; }
    };

    char const* what() const noexcept override { return internal_.what(); }

private:
    internal internal_;
};

}  // namespace detail

/// Throws the out-of-memory exception, a `std::bad_alloc`.
[[noreturn]] void bad_alloc();

}  // namespace foundation::core::except
