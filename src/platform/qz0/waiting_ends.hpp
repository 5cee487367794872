// The ends of a model's elements that hold a proxy in place of an element, and so wait for the
// element to be linked there: the notes by which a return finds them.
#pragma once

#include <platform/qz0/handles.hpp>
#include <platform/qz0/uuid.hpp>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qz::zero {

/// Owned by the model whose ends wait, and gone with it. Adding a note costs the same however many
/// notes there are, and finding the notes of a uuid what they are; the model lets go of the notes
/// of the ends that no longer wait as they grow, by `sweep`.
class WaitingEnds {
public:
    /// `end` of `holder` holds `proxy`, a proxy of the holder's model or of another, in place of
    /// the element that the proxy stands for.
    struct Note {
        ModelElement holder;
        meta::Property end;
        ModelElement proxy;
    };

    /// Notes that the end waits by the proxy, unless that is noted already.
    void add(Note note);
    /// Appends the notes of the ends that wait by a proxy of that uuid, as they are now.
    void appendNotesOf(jxboost::uuids::uuid const& uuid, std::vector<Note>& notes) const;
    /// The uuids of which there are notes.
    std::vector<jxboost::uuids::uuid> uuids() const;
    /// Lets go of the notes of the ends that no longer hold a proxy of their note's id.
    void sweep();
    std::size_t size() const noexcept { return size_; }

private:
    /// A note is told from another by its objects.
    struct Same {
        std::size_t operator()(Note const& note) const noexcept;
        bool operator()(Note const& a, Note const& b) const noexcept;
    };
    /// The notes of one uuid. Most uuids have one end that waits, whose note is kept in place.
    struct Group {
        Note first;
        std::unique_ptr<std::unordered_set<Note, Same, Same>> more;
    };

    std::unordered_map<jxboost::uuids::uuid, Group, UuidHasher> notes_;
    std::size_t size_ = 0;
};

}  // namespace qz::zero
