// Seeded random work across the models of one constellation: references between them, models
// dropped and made again, elements that return with their uuid (also as twins in several models,
// and of another class), proxies in every collection and single end, copies and the `basic`
// members, nested transactions, models frozen across drops, returns, reads and explicit resolves,
// and observers that keep handles, drop models and refuse. Proxies are asked for by hand-made ids
// too (the uuid in capitals, a superclass's name, another constellation's, or none, which makes a
// proxy local to its model), models go while a twin of one of their elements is elsewhere and the
// twin's model refuses once, is frozen, or is being told of a change, and many proxies that
// nothing holds make a model let go of what it keeps for nothing in the middle of the work. After
// every step the library's own state is checked for what a sound model keeps true; a refused step
// and an abandoned transaction are checked for leaving every model as they found it, a frozen
// model for staying as it is, and the far ends of a model that has gone for waiting for its
// elements by proxies. After every settled step a transaction begins and commits, the moment at
// which what a return could not link is linked, and every end that waits for an element at hand
// is then held to being linked at both ends.
//
// The `basic` members and `copyContents` may leave one end of a relation alone. A collection that
// one of them has changed is "loose" from then on: the rules that tie its entries and the elements
// that name its owner to each other are not asked of it, while every other collection and end is
// held to them in full.
//
// A model that has gone may still be linked to a model that was frozen meanwhile: the frozen one
// keeps what it holds until it thaws. The checks leave such ends alone while the freeze lasts, and
// hold them to the rules once it is over.

#include "random_work.hpp"

#include <platform/foundation/exception.hpp>
#include <platform/foundation/unicode.hpp>
#include <platform/qz0/constellation.hpp>
#include <platform/qz0/uuid.hpp>
#include <support/metamodel_walk.hpp>
#include <support/scarce_memory.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

namespace {

using namespace Tindrel::model;
using namespace qz::zero;
using namespace random_work;
using Tag = ModelElement::Impl::Tag;
using Connectors = ElementSequence<Connector>;

constexpr std::size_t slots = 3;  // the first model stays; the others are dropped and made again

std::string nameOf(meta::Property const& property) {
    return zq::i18n::ustring_to_utf8(property->getOwningType()->getName() + u"." +
                                     property->getName());
}

/// The properties of a class that hold elements: the collections, and the single ends.
struct Ends {
    std::vector<meta::Property> collections, singles;
};

Ends endsOf(meta::Class type) {
    Ends ends;
    for (; type; type = type->getSuperclass()) {
        for (auto const& property : type->getOwnProperties()) {
            if (property->isDerived() || !meta::Class::narrow(property->getType())) continue;
            (property->isMany() ? ends.collections : ends.singles).push_back(property);
        }
    }
    return ends;
}

ModelElement singleValue(ModelElement const& element, meta::Property const& end, Tag tag) {
    return element->getPropertyValue(end, tag).getValue<ModelElement>();
}

/// One collection that no property of the model gives: the kinds that only factories make.
struct Extra {
    std::string name;
    std::unique_ptr<AbstractOwnedCollection> made;
    bool logged;  // without an owner, changes are not logged and abandoning keeps them

    ReferenceCollection& collection() const { return dynamic_cast<ReferenceCollection&>(*made); }
};

/// What an observer throws to refuse a change.
struct Refused : std::runtime_error {
    Refused() : std::runtime_error("an observer refuses") {}
};

/// Lives as long as the observer of a model, and so as long as the model.
struct Life {};

class ConstellationWork {
public:
    explicit ConstellationWork(unsigned seed) : random_(seed) {
        makeModel(0);
        // Their owners are kept out of the random work, so that they stay.
        auto const group = ConnectorGroup::create(models_[0], {});
        auto const line = Line::create(models_[0], {});
        extras_.push_back({"owned unique sequence",
                           std::make_unique<Connectors>(
                               group.get(), true, Tindrel::metamodel().connectorGroupConnectors,
                               meta::Property()),
                           true});
        extras_.push_back(
            {"unique sequence without owner",
             std::make_unique<Connectors>(
                 nullptr, true, Tindrel::metamodel().connectorGroupConnectors, meta::Property()),
             false});
        extras_.push_back({"owned set from the factory",
                           Tindrel::metamodel().connector->getCollectionFactory()(
                               line, Tindrel::metamodel().lineConnectors),
                           true});
        for (auto const& type : classes_) ends_[type] = endsOf(type);
    }

    ConstellationWork(ConstellationWork const&) = delete;
    ConstellationWork& operator=(ConstellationWork const&) = delete;

    ~ConstellationWork() {
        closing_ = true;
        kept_.clear();
    }

    /// Each step is a change, a read, a refused change, a whole nested transaction, or a few steps
    /// while a model is frozen.
    void run(std::size_t steps, int depth = 0) {
        while (steps-- > 0 && !testing::Test::HasFailure()) {
            ++step_;
            auto const before = snapshot();
            auto const looseBefore = loose_;
            auto const unlinkableBefore = unlinkable_;
            auto const mark = wentMark();
            if (depth == 0) {
                for (auto& wild : wild_) wild = chance(25);
            }
            std::optional<std::string> refusal;
            try {
                act(depth);
            } catch (foundation::core::except::IMsgIDException const& exception) {
                refusal = exception.GetBaseMsgIDObj().key();
            } catch (Refused const& exception) {
                refusal = exception.what();
            } catch (std::exception const& exception) {
                fail("raised without a message: " + std::string(exception.what()));
            }
            if (depth == 0) settle();
            if (refusal && !testing::Test::HasFailure()) {
                loose_ = looseBefore;
                unlinkable_ = unlinkableBefore;
                note("  refused: " + *refusal);
                expectSame(before, snapshot(), "the refused step (" + *refusal + ")", true,
                           wentSince(mark));
            }
            if (frozen_ && !testing::Test::HasFailure()) {
                expectSameFrozen(
                    frozen_->before, snapshot(frozen_->slot, true),
                    "while model " + std::to_string(frozen_->slot) + " was frozen, the step",
                    wentSince(frozen_->mark));
            }
            check();
            if (depth == 0) checkTheMoment();
        }
    }

private:
    /// The observer of one model: while its model is wild, each announcement may keep handles to
    /// what it reads, drop another model, or refuse.
    class Watch final : public ModelObserver {
    public:
        Watch(ConstellationWork& work, std::size_t slot, Model::Impl const* model)
            : work_(work), slot_(slot), model_(model) {}
        Watch(Watch const&) = delete;
        Watch& operator=(Watch const&) = delete;
        // The model drops its observer first when it goes, while its elements are still linked.
        ~Watch() override { work_.going(*model_); }

        void transactionBeginning(bool) override { work_.told(slot_, {}, nullptr); }
        void transactionCommitting(jxboost::optional<Value> const&) override {
            work_.told(slot_, {}, nullptr);
        }
        void created(ModelElement const& element) override { work_.told(slot_, element, nullptr); }
        void destroying(ModelElement const& element) override {
            work_.told(slot_, element, nullptr);
        }
        void modifying(ModelElement const& element, std::size_t) override {
            work_.told(slot_, element, nullptr);
        }
        void modifyingCollection(AbstractOwnedCollection const& collection) override {
            work_.told(slot_, {}, &collection);
        }

        std::shared_ptr<Life> const life = std::make_shared<Life>();

    private:
        ConstellationWork& work_;
        std::size_t slot_;
        Model::Impl const* model_;
    };

    /// A handle that an observer took, with the model that `getModel()` gave for it then.
    struct Kept {
        ModelElement element;
        Model model;
        std::optional<std::weak_ptr<Life>> life;  // of the element's model, if the net made it
        std::string name;
    };

    /// A far end that named an element of a model when the model went: it must wait for the
    /// element by a proxy, or hold an element of that uuid that has returned.
    struct Severed {
        ModelElement holder;
        meta::Property end;
        Id lost;
        std::string name, what;
    };

    /// The models dropped within some steps, by slot, and the numbers of the elements of those
    /// that went meanwhile.
    struct Went {
        std::set<std::size_t> slots;
        std::set<Id> ids;
    };

    /// A model frozen for a few steps, and what it held when the freeze began.
    struct Frozen {
        std::size_t slot;
        std::map<std::string, std::string> before;
        std::pair<std::size_t, std::size_t> mark;
    };

    struct Live {
        std::size_t slot;
        Id id;
        ModelElement element;
    };
    using Snapshot = std::map<std::string, std::string>;
    using LooseKey = std::pair<void const*, void const*>;  // an element and a property

    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    bool chance(std::size_t percent) { return below(100) < percent; }
    template <class Range>
    auto const& any(Range const& range) {
        return range[below(range.size())];
    }

    // Naming what the messages speak of.

    std::optional<std::size_t> slotOf(ModelElement const& element) const {
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (models_[slot] && element->peekModel() == models_[slot].get()) return slot;
        }
        return std::nullopt;
    }

    std::string keyOf(ModelElement const& element) const {
        if (element.isEmpty()) return "none";
        std::ostringstream key;
        key << zq::i18n::ustring_to_utf8(element->getMetaClass()->getName()) << '#'
            << idOf(element);
        if (element->isProxy()) {
            key << " (proxy)";
        } else if (auto const slot = slotOf(element)) {
            key << " in model " << *slot;
        } else if (element->peekModel() == unrelated_.get()) {
            key << " in the unrelated model";
        } else {
            // A dropped model lives on while a transaction or a kept handle holds it.
            key << (element->peekModel() ? " in a dropped model" : " of no model");
        }
        if (!element->isProxy() && !element) key << " (destroyed)";
        return key.str();
    }

    /// What tells one object from another: a proxy is its model's one proxy of that class and id.
    std::string identityOf(ModelElement const& element) const {
        if (element.isEmpty() || element->isProxy()) return keyOf(element);
        std::ostringstream identity;
        identity << keyOf(element) << '@' << static_cast<void const*>(element.get());
        return identity.str();
    }

    void note(std::string line) {
        journal_.push_back(std::move(line));
        if (journal_.size() > 60) journal_.pop_front();
    }

    void fail(std::string const& what) {
        std::ostringstream message;
        message << "step " << step_ << ": " << what << "\nlast steps:";
        for (auto const& line : journal_) message << "\n  " << line;
        ADD_FAILURE() << message.str();
    }

    // What there is.

    std::vector<Live> live() const {
        std::vector<Live> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (!models_[slot]) continue;
            for (auto const& [id, type] : known_) {
                if (auto element = models_[slot]->findElement(uuidOf(id))) {
                    found.push_back({slot, id, std::move(element)});
                }
            }
        }
        return found;
    }

    /// The element that a proxy stands for, as the net sees it: the one of the proxy's uuid in its
    /// own model, if its class conforms, and else, unless the proxy is local, in the oldest model
    /// that has a conforming one. A proxy that names another constellation stands for nothing.
    ModelElement elementAtHand(ModelElement const& proxy) const {
        auto const& id = *proxy->peekProxyId();
        if (!id.isLocal() && *id.constellation != constellation_.get()->getName()) return {};
        auto const fits = [&](ModelElement const& element) {
            return element && element->getMetaClass()->conformsTo(proxy->getMetaClass());
        };
        auto const* home = proxy->peekModel();
        if (!home) return {};
        if (auto element = home->findElement(proxy->getUuid()); fits(element)) return element;
        if (id.isLocal()) return {};
        // A dropped model stays in the constellation for as long as it lives.
        std::pair<std::size_t, ModelElement> oldest{0, {}};
        for (auto const& [model, life] : lives_) {
            if (life.expired()) continue;
            auto element = model->findElement(proxy->getUuid());
            auto const born = born_.at(model);
            if (fits(element) && (!oldest.second || born < oldest.first))
                oldest = {born, std::move(element)};
        }
        return oldest.second;
    }

    std::vector<std::size_t> liveSlots() const {
        std::vector<std::size_t> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (models_[slot]) found.push_back(slot);
        }
        return found;
    }

    std::optional<Live> pickLive(meta::Type const& type,
                                 std::optional<std::size_t> in = std::nullopt) {
        std::vector<Live> fitting;
        for (auto& each : live()) {
            if (in && each.slot != *in) continue;
            if (each.element->getMetaClass()->conformsTo(type)) fitting.push_back(std::move(each));
        }
        if (fitting.empty()) return std::nullopt;
        return fitting[below(fitting.size())];
    }

    ModelElement proxyOf(meta::Type const& type) {
        std::vector<Id> fitting;
        for (auto const& [id, metaClass] : known_) {
            if (metaClass->conformsTo(type)) fitting.push_back(id);
        }
        if (fitting.empty()) return {};
        auto const number = any(fitting);
        auto const slot = any(liveSlots());
        auto const proxy = madeProxy(slot, known_.at(number), proxyIds_.at(number), type);
        if (std::ranges::find(proxies_, proxy) == proxies_.end()) proxies_.push_back(proxy);
        return proxy;
    }

    /// A proxy of an element of class `metaClass`, now and then asked for by a hand-made id: its
    /// uuid in capitals, a superclass up to `type` named in the id or given as the class, another
    /// constellation's name, or none (a local proxy, which stands only for its own model's
    /// element). Whichever text names it, the model has one proxy of a class, uuid and locality.
    ModelElement madeProxy(std::size_t slot, meta::Class metaClass, ProxyId id,
                           meta::Type const& type) {
        auto const roll = below(100);
        std::string how;
        if (roll < 10) {
            std::ranges::transform(id.element.uuid, id.element.uuid.begin(), [](char16_t letter) {
                return letter >= u'a' && letter <= u'z' ? char16_t(letter - u'a' + u'A') : letter;
            });
            how = "in capitals";
        } else if (roll < 20) {
            std::vector<meta::Class> chain;
            for (auto each = metaClass; each && each->conformsTo(type);
                 each = each->getSuperclass())
                chain.push_back(each);
            id.element.className = any(chain)->getQualifiedName();
            std::erase_if(chain, [](meta::Class const& each) { return each->isAbstract(); });
            if (!chain.empty() && chance(50)) metaClass = any(chain);
            how = "of the class " + zq::i18n::ustring_to_utf8(metaClass->getName()) +
                  " under the name " + zq::i18n::ustring_to_utf8(id.element.className);
        } else if (roll < 25) {
            id.constellation = u"another constellation";
            how = "of another constellation";
        } else if (roll < 37) {
            id.constellation.reset();
            how = "local to model " + std::to_string(slot);
        }
        auto& model = *models_[slot];
        auto const proxy = model.getProxy(metaClass, id);
        if (!how.empty()) note("  a proxy " + how);
        ProxyId canonical{{metaClass->getQualifiedName(), id.element.uuid}, id.constellation};
        std::ranges::transform(
            canonical.element.uuid, canonical.element.uuid.begin(), [](char16_t letter) {
                return letter >= u'A' && letter <= u'Z' ? char16_t(letter - u'A' + u'a') : letter;
            });
        if (*proxy->getProxyId() != canonical || model.getProxy(metaClass, canonical) != proxy) {
            fail("the proxy " + how + " of " + keyOf(proxy) +
                 " is not the model's one proxy of its class and uuid");
        }
        return proxy;
    }

    ModelElement strangerOf(meta::Type const& type) {
        std::vector<meta::Class> fitting;
        for (auto const& each : classes_) {
            if (each->conformsTo(type)) fitting.push_back(each);
        }
        auto const stranger = any(fitting)->instantiateBuilder(unrelated_)->create({});
        strangers_.push_back(stranger);
        return stranger;
    }

    /// Something to offer where an element of `type` goes: mostly one that fits.
    ModelElement offer(meta::Type const& type) {
        auto const roll = below(100);
        if (roll < 62) {
            if (auto const found = pickLive(type)) return found->element;
        }
        if (roll < 88) return proxyOf(type);
        if (roll < 95) return strangerOf(type);
        return {};
    }

    bool isLoose(ModelElement const& owner, meta::Property const& property) const {
        return loose_.contains({owner.get(), property.get()});
    }
    /// The handle keeps the object, so that no other element can take its address.
    void loosen(ModelElement const& owner, meta::Property const& property) {
        loose_.try_emplace({owner.get(), property.get()}, owner);
    }

    // The steps.

    void act(int depth) {
        auto const roll = below(100);
        if (frozen_) {
            // Mostly what a frozen model must stay the same through.
            if (roll < 15) return depth == 0 ? dropOrMakeModel() : create(0);
            if (roll < 35) return revive();
            if (roll < 55) return read();
            if (roll < 75) return resolveExplicitly();
        }
        if (depth == 0 && chance(8)) return chance(85) ? dropWithATwin() : forceSweep();
        if (roll < 7 && depth < 3) return transact(depth);
        if (roll < 17) return create(0);
        if (roll < 25) return revive();
        if (roll < 30) return destroy();
        if (roll < 34) return depth == 0 ? dropOrMakeModel() : create(0);
        if (roll < 38) return frozen_ ? read() : freeze(depth);
        if (roll < 50) return setSingleEnd();
        if (roll < 68) return changeCollection();
        if (roll < 80) return changeBasically();
        if (roll < 90) return read();
        if (roll < 95) return resolveExplicitly();
        return changeProxy();
    }

    void transact(int depth) {
        auto const slot = any(liveSlots());
        bool const commit = chance(50);
        note("begin a transaction on model " + std::to_string(slot) + " at depth " +
             std::to_string(depth + 1));
        Snapshot before;
        auto looseBefore = loose_;
        auto unlinkableBefore = unlinkable_;
        auto const mark = wentMark();  // an observer told of the beginning may drop a model
        {
            auto transaction = Model(models_[slot])->beginTransaction(chance(50));
            // The links that returns could not make are made as the outermost transaction begins,
            // and are not its change.
            before = snapshot();
            looseBefore = loose_;
            unlinkableBefore = unlinkable_;
            run(below(12), depth + 1);
            if (commit) transaction.commit();
            note(commit ? "commit" : "abandon");
        }
        if (depth == 0) settle();
        if (commit || testing::Test::HasFailure()) return;
        loose_ = looseBefore;
        unlinkable_ = unlinkableBefore;
        auto const went = wentSince(mark);
        expectSame(before, snapshot(), "abandoning the transaction", !went.slots.empty(), went);
    }

    /// An element of `type`, or of the class that `id` was made with.
    void create(Id id, meta::Class type = {}, std::optional<std::size_t> in = std::nullopt) {
        auto const slot = in ? *in : any(liveSlots());
        Model const model = models_[slot];  // an observer may drop it meanwhile
        if (!type) type = id ? known_.at(id) : any(classes_);
        if (!id) id = ++lastId_;
        note("create " + zq::i18n::ustring_to_utf8(type->getName()) + "#" + std::to_string(id) +
             " in model " + std::to_string(slot));
        auto const element = type->instantiateBuilder(model)->create(uuidOf(id));
        // One whose model an observer dropped is gone already, and cannot name its constellation.
        if (!element) return;
        // A return: whatever waits for the uuid is linked to what its proxy stands for now.
        std::erase_if(unlinkable_,
                      [&](auto const& entry) { return std::get<2>(entry.first) == id; });
        known_.emplace(id, type);
        proxyIds_.emplace(id, element->getPersistentProxyId(true));
    }

    /// An element that is gone, or lives in another model, comes back with its uuid; now and then
    /// as a twin of another class, and now and then while a model is frozen, which must stay as it
    /// is.
    void revive() {
        if (known_.empty()) return create(0);
        auto const id = std::next(known_.begin(), std::ptrdiff_t(below(known_.size())))->first;
        meta::Class type = known_.at(id);
        if (chance(15)) type = any(classes_);
        auto const frozen = any(liveSlots());
        if (!chance(25)) return create(id, type);
        auto const before = snapshot(frozen, true);
        {
            note("freeze model " + std::to_string(frozen));
            Model::Freezer const freezer(models_[frozen]);
            Freezing const counted(freezes_[frozen]);
            auto const mark = wentMark();
            try {
                create(id, type);
            } catch (foundation::core::except::IMsgIDException const& exception) {
                note("  refused: " + exception.GetBaseMsgIDObj().key());
            } catch (Refused const& exception) {
                note("  refused: " + std::string(exception.what()));
            }
            expectSameFrozen(before, snapshot(frozen, true), "a frozen model", wentSince(mark));
        }
        note("thaw model " + std::to_string(frozen));
    }

    /// Counts a freeze of a model for as long as it lives, so that no observer drops that model.
    class Freezing {
    public:
        explicit Freezing(int& count) : count_(++count) {}
        Freezing(Freezing const&) = delete;
        Freezing& operator=(Freezing const&) = delete;
        ~Freezing() { --count_; }

    private:
        int& count_;
    };

    /// Freezes a model for a few steps, which it must come through unchanged: reads, explicit
    /// resolves, siblings that go, elements that return.
    void freeze(int depth) {
        auto const slot = any(liveSlots());
        Model const model = models_[slot];
        note("freeze model " + std::to_string(slot) + " for a while");
        {
            Model::Freezer const freezer(model);
            Freezing const counted(freezes_[slot]);
            frozen_ = Frozen{slot, snapshot(slot, true), wentMark()};
            run(1 + below(10), depth);
            frozen_.reset();
        }
        note("thaw model " + std::to_string(slot));
    }

    void destroy() {
        if (chance(15) && !proxies_.empty()) {
            auto const proxy = any(proxies_);
            note("destroy " + keyOf(proxy));
            return proxy->destroy();
        }
        auto const found = pickLive(ModelElement::metaClass());
        if (!found) return;
        note("destroy " + keyOf(found->element));
        found->element->destroy();
    }

    /// The slots of models that may be dropped now: all but the first and the frozen ones.
    std::vector<std::size_t> droppable() const {
        std::vector<std::size_t> found;
        for (std::size_t slot = 1; slot < slots; ++slot) {
            if (models_[slot] && freezes_[slot] == 0) found.push_back(slot);
        }
        return found;
    }

    void drop(std::size_t slot) {
        dropped_.push_back(slot);
        models_[slot] = {};  // the model may go right here, or when a transaction or handle ends
    }

    void makeModel(std::size_t slot) {
        models_[slot] = Model::create({}, constellation_);
        auto const watch = std::make_shared<Watch>(*this, slot, models_[slot].get());
        lives_[models_[slot].get()] = watch->life;
        born_[models_[slot].get()] = ++births_;
        models_[slot]->setObserver(watch);
    }

    /// A model goes while one of its elements has a twin elsewhere, which takes over the far ends
    /// that named it. At that moment the twin's model refuses once (its observer throws, and is
    /// then put away), is frozen, or is being told of a change outside a transaction (its observer
    /// drops the model then). What could not be taken over is at the next change.
    void dropWithATwin() {
        auto const candidates = droppable();
        if (candidates.empty()) return dropOrMakeModel();
        auto const gone = any(candidates);
        std::vector<std::size_t> others;
        for (auto const slot : liveSlots()) {
            if (slot != gone) others.push_back(slot);
        }
        if (others.empty()) return;
        auto const twins = any(others);
        std::vector<Live> linked;  // what may have far ends elsewhere, and no twin there yet
        for (auto& each : live()) {
            auto const& type = each.element->getMetaClass();
            if (each.slot == gone && !models_[twins]->findElement(uuidOf(each.id)) &&
                (type == Tindrel::metamodel().line || type == Tindrel::metamodel().connector))
                linked.push_back(std::move(each));
        }
        if (!linked.empty()) {
            auto const& twin = any(linked);
            create(twin.id, twin.element->getMetaClass(), twins);
        }
        letGo();  // so that the model goes at the drop, not when an observer lets go of it
        if (!models_[gone] || freezes_[gone] > 0) return;
        auto const roll = below(3);
        if (roll == 0) {
            refuseOnce_ = twins;
            note("drop model " + std::to_string(gone) + " while the observer of model " +
                 std::to_string(twins) + " refuses once");
            drop(gone);
            refuseOnce_.reset();
        } else if (roll == 1) {
            note("drop model " + std::to_string(gone) + " while model " + std::to_string(twins) +
                 " is frozen");
            auto const before = snapshot(twins, true);
            Model::Freezer const freezer(models_[twins]);
            Freezing const counted(freezes_[twins]);
            auto const mark = wentMark();
            drop(gone);
            expectSameFrozen(before, snapshot(twins, true), "a frozen model", wentSince(mark));
        } else {
            auto const target = pickCollection(Tag::IN_MEMORY_ONLY, twins);
            dropWhenTold_ = {twins, gone};
            if (target) {
                bool const basic = chance(50);
                note(target->name + (basic ? " basicClear" : " clear") + " outside a transaction");
                // The twin stays whether the clear is refused or not.
                auto const before = snapshot();
                auto const looseBefore = loose_;
                auto const mark = wentMark();
                if (basic) loosen(target->owner->element, target->property);
                try {
                    basic ? target->collection->getGenericInterface()->genericBasicClear()
                          : target->collection->getGenericInterface()->genericClear();
                } catch (...) {
                    note("  the clear is refused");
                    loose_ = looseBefore;
                    letGo();
                    expectSame(before, snapshot(), "the refused clear", true, wentSince(mark));
                }
            }
            if (std::exchange(dropWhenTold_, std::nullopt)) {
                note("drop model " + std::to_string(gone));
                drop(gone);
            }
        }
    }

    /// Many proxies that nothing holds, made outside a transaction: the model lets go of what it
    /// keeps for nothing in the middle of the work.
    void forceSweep() {
        auto const slot = any(liveSlots());
        note("make 100 proxies that nothing holds in model " + std::to_string(slot));
        auto const& line = Tindrel::metamodel().line;
        for (int made = 0; made < 100; ++made) {
            auto const uuid =
                std::bit_cast<jxboost::uuids::uuid>(std::array<Id, 2>{++unheld_, ~Id(0)});
            models_[slot]->getProxy(
                line, {{line->getQualifiedName(), zq::i18n::utf8_to_ustring(uuidToText(uuid))},
                       constellation_.get()->getName()});
        }
    }

    void dropOrMakeModel() {
        auto const slot = 1 + below(slots - 1);
        if (!models_[slot]) {
            note("make model " + std::to_string(slot));
            return makeModel(slot);
        }
        if (freezes_[slot] > 0) return;
        note("drop model " + std::to_string(slot));
        drop(slot);
    }

    // What the observers do.

    void told(std::size_t slot, ModelElement const& element,
              AbstractOwnedCollection const* collection) {
        if (closing_ || calm_ || testing::Test::HasFailure()) return;
        if (refuseOnce_ == slot) {
            refuseOnce_.reset();
            note("  the observer of model " + std::to_string(slot) + " refuses once");
            throw Refused();
        }
        if (dropWhenTold_ && dropWhenTold_->first == slot && freezes_[dropWhenTold_->second] == 0) {
            auto const other = std::exchange(dropWhenTold_, std::nullopt)->second;
            note("  the observer of model " + std::to_string(slot) +
                 ", told of a change, drops model " + std::to_string(other));
            return drop(other);
        }
        if (!wild_[slot]) return;
        auto const roll = below(100);
        if (roll < 35) return keepAround(element, collection);
        if (roll < 45) {
            auto const candidates = droppable();
            if (candidates.empty()) return;
            auto const other = any(candidates);
            note("  the observer of model " + std::to_string(slot) + " drops model " +
                 std::to_string(other));
            return drop(other);
        }
        if (roll < 53) {
            note("  the observer of model " + std::to_string(slot) + " refuses");
            throw Refused();
        }
    }

    /// Keeps the element or the collection's owner, what it names, and the model of each.
    void keepAround(ModelElement const& element, AbstractOwnedCollection const* collection) {
        std::vector<ModelElement> seen;
        auto const addEnds = [&](ModelElement const& each) {
            if (each.isEmpty() || !ends_.contains(each->getMetaClass())) return;
            seen.push_back(each);
            auto const& ends = ends_.at(each->getMetaClass());
            for (auto const& end : ends.singles) {
                seen.push_back(singleValue(each, end, Tag::IN_MEMORY_ONLY));
            }
            for (auto const& property : ends.collections) {
                for (auto& entry :
                     collectionOf(each, property, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies())
                    seen.push_back(std::move(entry));
            }
        };
        addEnds(element);
        if (collection) {
            if (auto const* owner = collection->getOwner()) seen.push_back(owner->This());
            if (auto const* held = dynamic_cast<ReferenceCollection const*>(collection)) {
                for (auto& entry : held->getAllValuesAndProxies()) seen.push_back(std::move(entry));
            }
        }
        for (auto const& each : seen) {
            if (each.isEmpty() || kept_.size() > 400) continue;
            Kept kept{each, each->getModel(), std::nullopt, keyOf(each)};
            if (auto const life = lives_.find(each->peekModel()); life != lives_.end()) {
                kept.life = life->second;
                if (life->second.expired() && kept.model) {
                    fail("getModel() of " + kept.name +
                         ", whose model is being destroyed, gives a handle that tests true");
                }
            }
            kept_.push_back(std::move(kept));
        }
    }

    /// A model is going: the far ends of its elements in the other models are noted, to be held
    /// to waiting for them.
    void going(Model::Impl const& model) {
        if (closing_) return;
        goneSinceSettled_ = true;
        for (auto const& [id, type] : known_) {
            auto const element = model.findElement(uuidOf(id));
            if (!element) continue;
            wentIds_.push_back(id);
            auto const& ends = ends_.at(element->getMetaClass());
            auto const visit = [&](meta::Property const& end, ModelElement const& target) {
                auto const& farEnd = end->getOpposite();
                if (target.isEmpty() || target->isProxy() || !target ||
                    target->hasSameOwner(*element) || !slotOf(target) || isLoose(element, end) ||
                    isLoose(target, farEnd))
                    return;
                bool const namesIt =
                    farEnd->isMany()
                        ? lists(collectionOf(target, farEnd, Tag::IN_MEMORY_ONLY), element)
                        : singleValue(target, farEnd, Tag::IN_MEMORY_ONLY) == element;
                if (namesIt)
                    severed_.push_back(
                        {target, farEnd, id, keyOf(target) + " " + nameOf(farEnd), keyOf(element)});
            };
            for (auto const& end : ends.singles) {
                if (isTwoWayAcross(end)) visit(end, singleValue(element, end, Tag::IN_MEMORY_ONLY));
            }
            for (auto const& property : ends.collections) {
                if (!isTwoWayAcross(property)) continue;
                for (auto const& entry :
                     collectionOf(element, property, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies())
                    visit(property, entry);
            }
        }
    }

    /// A relation with two ends that may lie in two models.
    static bool isTwoWayAcross(meta::Property const& end) {
        auto const& farEnd = end->getOpposite();
        return farEnd && !end->isContainment() && !farEnd->isContainment();
    }

    void setSingleEnd() {
        auto const found = pickLive(ModelElement::metaClass());
        if (!found) return;
        auto const& singles = ends_.at(found->element->getMetaClass()).singles;
        if (singles.empty()) return;
        auto const& end = any(singles);
        auto const value = offer(end->getType());
        note(keyOf(found->element) + " set " + nameOf(end) + " to " + keyOf(value));
        found->element->setPropertyValue(end, Value::createElementValue(end, value));
    }

    struct Target {
        std::optional<Live> owner;  // none for an extra
        meta::Property property;
        ReferenceCollection* collection;
        std::string name;
    };

    /// Fetched without resolving, so that a refused change shows what the change itself did.
    std::optional<Target> pickCollection(Tag tag = Tag::IN_MEMORY_ONLY,
                                         std::optional<std::size_t> in = std::nullopt) {
        if (!in && chance(20)) {
            auto const& extra = any(extras_);
            auto& collection = extra.collection();
            return Target{std::nullopt, collection.getCollectionProperty(), &collection,
                          extra.name};
        }
        auto const found = pickLive(ModelElement::metaClass(), in);
        if (!found) return std::nullopt;
        auto const& collections = ends_.at(found->element->getMetaClass()).collections;
        if (collections.empty()) return std::nullopt;
        auto const& property = any(collections);
        return Target{found, property, &collectionOf(found->element, property, tag),
                      keyOf(found->element) + " " + nameOf(property)};
    }

    /// An entry of the collection, or something else that fits it.
    ModelElement entryOrOffer(Target const& target) {
        auto const entries = target.collection->getAllValuesAndProxies();
        if (!entries.empty() && chance(60)) return any(entries);
        return offer(target.collection->getCollectionType());
    }

    void changeCollection() {
        auto const target = pickCollection();
        if (!target) return;
        auto& generic = *target->collection->getGenericInterface();
        auto const size = generic.genericSize();
        auto const type = target->collection->getCollectionType();
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(generic.isSequenceInterface() ? 100 : 60);
        if (roll < 30) {
            auto const element = offer(type);
            say("add " + keyOf(element));
            generic.genericAdd(element);
            // A set keeps a proxy that it is given as it is, and no return is due to link it.
            if (target->owner && !element.isEmpty() && element->isProxy() &&
                isTwoWayAcross(target->property) && elementAtHand(element))
                leaveUnlinked(target->owner->element, target->property, idOf(element));
        } else if (roll < 48) {
            auto const element = entryOrOffer(*target);
            say("remove " + keyOf(element));
            generic.genericRemove(element);
            // A set lets go of the proxies that stand for what it lets go of, under any key.
            if (!generic.isSequenceInterface() && element && !element->isProxy() &&
                std::ranges::count(target->collection->getAllValues(), element) > 0) {
                fail(target->name + " still holds " + keyOf(element) + " once it is removed");
            }
        } else if (roll < 55) {
            say("clear");
            generic.genericClear();
        } else if (roll < 60) {
            auto const entries = target->collection->getAllValuesAndProxies();
            std::vector<std::size_t> proxies;
            for (std::size_t index = 0; index < entries.size(); ++index) {
                if (entries[index]->isProxy()) proxies.push_back(index);
            }
            if (proxies.empty()) return;
            auto const index = any(proxies);
            auto const back = returned(entries[index]);
            auto const element = !back.empty() && chance(70) ? any(back) : offer(type);
            say("replaceProxy " + keyOf(entries[index]) + " at " + std::to_string(index) + " by " +
                keyOf(element));
            target->collection->replaceProxy(element, index);
        } else {
            auto& sequence = static_cast<GenericSequenceInterface&>(generic);
            auto const index = below(size + 2);  // past the end now and then, to be refused
            auto const element = offer(type);
            if (roll < 70) {
                say("insert " + keyOf(element) + " at " + std::to_string(index));
                sequence.genericInsert(element, index);
            } else if (roll < 80) {
                say("ensure " + keyOf(element) + " at " + std::to_string(index));
                sequence.genericEnsureAt(element, index);
            } else if (roll < 90) {
                say("replace at " + std::to_string(index) + " by " + keyOf(element));
                sequence.genericReplace(element, index);
            } else {
                say("remove at " + std::to_string(index));
                sequence.genericRemoveAt(index);
            }
        }
    }

    /// Collections of the same concrete class as `target`'s, in every model and among the extras;
    /// for a unique sequence, only those that are unique too, since a copy keeps what it copies.
    std::vector<ReferenceCollection const*> sourcesFor(Target const& target) {
        std::vector<ReferenceCollection const*> found;
        bool const unique = isUniqueSequence(*target.collection);
        auto const fits = [&](ReferenceCollection const& each) {
            if (typeid(each) == typeid(*target.collection) && (!unique || isUniqueSequence(each)))
                found.push_back(&each);
        };
        for (auto const& each : extras_) fits(each.collection());
        for (auto const& each : live()) {
            for (auto const& property : ends_.at(each.element->getMetaClass()).collections) {
                fits(collectionOf(each.element, property, Tag::IN_MEMORY_ONLY));
            }
        }
        return found;
    }

    std::string describe(ReferenceCollection const& collection) const {
        for (auto const& extra : extras_) {
            if (&extra.collection() == &collection) return extra.name;
        }
        auto const* owner = collection.getOwner();
        return keyOf(owner ? owner->This() : ModelElement()) + " " +
               nameOf(collection.getCollectionProperty());
    }

    void changeBasically() {
        auto const target = pickCollection();
        if (!target) return;
        auto& collection = *target->collection;
        auto const type = collection.getCollectionType();
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(100);
        if (roll < 20) {
            // A set takes a proxy by `basicAddWithProxy` only.
            auto element = offer(type);
            if (!element.isEmpty() && element->isProxy() &&
                !collection.getGenericInterface()->isSequenceInterface())
                element = entryOrOffer(*target);
            if (!element.isEmpty() && element->isProxy()) return;
            say("basicAdd " + keyOf(element));
            if (element) collection.basicAdd(element);
        } else if (roll < 35) {
            auto const element = offer(type);
            say("basicAddWithProxy " + keyOf(element));
            if (element) collection.basicAddWithProxy(element);
        } else if (roll < 47) {
            auto const element = entryOrOffer(*target);
            say("basicRemove " + keyOf(element));
            if (element) collection.basicRemove(element);
        } else if (roll < 55) {
            say("basicClear");
            collection.getGenericInterface()->genericBasicClear();
        } else if (roll < 90) {
            auto const sources = sourcesFor(*target);
            auto const& source = *any(sources);
            bool const copy = roll < 75;
            say(std::string(copy ? "copyContents from " : "basicCopyValues from ") +
                describe(source));
            copy ? collection.copyContents(source) : collection.basicCopyValues(source);
        } else {
            auto const element = offer(type);
            say("basicContainsProxyTo " + keyOf(element));
            if (element) collection.basicContainsProxyTo(element);
        }
        if (target->owner) loosen(target->owner->element, target->property);
    }

    /// The reads that resolve proxies.
    void read() {
        if (chance(30)) {
            auto const found = pickLive(ModelElement::metaClass());
            if (!found) return;
            auto const& singles = ends_.at(found->element->getMetaClass()).singles;
            if (singles.empty()) return;
            auto const& end = any(singles);
            note(keyOf(found->element) + " read " + nameOf(end));
            singleValue(found->element, end, Tag::PUBLIC_ACCESS);
            return;
        }
        auto const target = pickCollection();
        if (!target) return;
        auto& collection = *target->collection;
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(100);
        if (roll < 30) {
            say("getAllValues");
            collection.getAllValues();
        } else if (roll < 50) {
            say("resolveAll");
            collection.resolveAll();
        } else if (roll < 60) {
            say("resolveLocal");
            resolveLocal(*target);
        } else if (roll < 80 || !collection.getGenericInterface()->isSequenceInterface()) {
            say("walk");
            for (std::size_t index = 0; index < collection.getAllValuesAndProxies().size();
                 ++index) {
                if (auto* sequence =
                        dynamic_cast<GenericSequenceInterface*>(collection.getGenericInterface())) {
                    sequence->genericAt(index);
                }
            }
            if (target->owner) target->owner->element->getPropertyValue(target->property);
        } else {
            auto& sequence =
                static_cast<GenericSequenceInterface&>(*collection.getGenericInterface());
            auto const index = below(sequence.genericSize() + 1);
            say("at " + std::to_string(index));
            sequence.genericAt(index);
        }
    }

    /// A set puts the element of its own model in a local proxy's place at its end alone, as the
    /// `basic` members do: from then on it is loose.
    void resolveLocal(Target const& target) {
        auto const& collection = *target.collection;
        bool const holdsLocal =
            std::ranges::any_of(collection.getAllValuesAndProxies(), [](ModelElement const& entry) {
                return !entry.isEmpty() && entry->isProxy() && entry->peekProxyId()->isLocal();
            });
        target.collection->resolveLocal();
        if (target.owner && holdsLocal && !collection.getGenericInterface()->isSequenceInterface())
            loosen(target.owner->element, target.property);
    }

    /// `resolveAll`, `resolveLocal` or `replaceProxy`, called on a collection; while a model is
    /// frozen, mostly on one of its own. A frozen model refuses each that would put an element in
    /// a proxy's place, before anything changes.
    void resolveExplicitly() {
        auto const target =
            pickCollection(Tag::IN_MEMORY_ONLY,
                           frozen_ && chance(70) ? frozen_->slot : std::optional<std::size_t>());
        if (!target) return;
        auto& collection = *target->collection;
        bool const isFrozen = target->owner && freezes_[target->owner->slot] > 0;
        auto const entries = collection.getAllValuesAndProxies();
        bool const isSequence = collection.getGenericInterface()->isSequenceInterface();
        auto const placeOf = [&](std::size_t index) {
            return ProxyPlace(collection, isSequence ? index : ModelElement::Impl::NO_INDEX);
        };
        // A set that holds the element already keeps its proxy beside it.
        auto const mayTakePlace = [&](ModelElement const& element) {
            return element &&
                   (isSequence || !collection.getGenericInterface()->genericContains(element));
        };
        // Which proxies have an element that may take their place by each road. A sequence asks
        // of a local proxy what it asks of any other.
        std::vector<std::size_t> proxies;
        bool anyResolves = false, anyLocalResolves = false;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].isEmpty() || !entries[index]->isProxy()) continue;
            proxies.push_back(index);
            auto const elementBy = [&](ProxyResolution::Road road) {
                return ProxyResolution::elementFor(placeOf(index), entries[index], road);
            };
            bool const isLocal = entries[index]->getProxyId()->isLocal();
            anyResolves = anyResolves || mayTakePlace(elementBy(ProxyResolution::Road::All));
            anyLocalResolves =
                anyLocalResolves ||
                (isLocal && mayTakePlace(elementBy(isSequence ? ProxyResolution::Road::All
                                                              : ProxyResolution::Road::Local)));
        }
        auto const roll = below(100);
        std::string what;
        bool mustRefuse = false;
        std::function<void()> resolve;
        if (roll < 40 || (roll >= 70 && proxies.empty())) {
            what = "resolveAll";
            mustRefuse = anyResolves;
            resolve = [&] { collection.resolveAll(); };
        } else if (roll < 70) {
            what = "resolveLocal";
            mustRefuse = anyLocalResolves;
            resolve = [&] { resolveLocal(*target); };
        } else {
            auto const index = any(proxies);
            auto const back = returned(entries[index]);
            auto const element =
                !back.empty() && chance(80) ? any(back) : offer(collection.getCollectionType());
            what = "replaceProxy " + keyOf(entries[index]) + " at " + std::to_string(index) +
                   " by " + keyOf(element);
            mustRefuse = ProxyResolution::standsFor(placeOf(index), entries[index], element,
                                                    ProxyResolution::Road::Replace) &&
                         !collection.isHeldElsewhere(element, index) &&
                         mayEnter(collection, element) && mayTakePlace(element);
            resolve = [&, index, element] { collection.replaceProxy(element, index); };
        }
        mustRefuse = mustRefuse && isFrozen;
        note(target->name + " " + what + (isFrozen ? " (frozen)" : ""));
        try {
            resolve();
        } catch (foundation::core::except::IMsgIDException const& exception) {
            auto const key = exception.GetBaseMsgIDObj().key();
            if (mustRefuse && key != "CannotModifyFrozenModel") {
                fail(target->name + " " + what + " on a frozen model refused with " + key +
                     " in place of CannotModifyFrozenModel");
            }
            throw;
        }
        if (mustRefuse) fail(target->name + " " + what + " on a frozen model was not refused");
    }

    /// Whether the collection refuses the element for no other reason than a frozen model.
    static bool mayEnter(ReferenceCollection const& collection, ModelElement const& element) {
        try {
            collection.checkCompatibleModel(element.get());
            return true;
        } catch (foundation::core::except::IMsgIDException const&) {
            return false;
        }
    }

    /// A proxy refuses every change, also through reflection.
    void changeProxy() {
        std::erase_if(proxies_, [](auto const& proxy) { return !proxy; });
        if (proxies_.empty()) return void(proxyOf(ModelElement::metaClass()));
        auto const proxy = any(proxies_);
        auto const& ends = ends_.at(proxy->getMetaClass());
        if (!ends.singles.empty() && chance(40)) {
            auto const& end = any(ends.singles);
            auto const value = offer(end->getType());
            note(keyOf(proxy) + " set " + nameOf(end) + " to " + keyOf(value));
            return proxy->setPropertyValue(end, Value::createElementValue(end, value));
        }
        if (ends.collections.empty()) return;
        auto const& property = any(ends.collections);
        auto const element = offer(property->getType());
        note(keyOf(proxy) + " " + nameOf(property) + " add " + keyOf(element));
        collectionOf(proxy, property).genericAdd(element);
    }

    // The checks.

    std::string listing(ReferenceCollection const& collection, bool identities = false) const {
        std::vector<std::string> keys;
        for (auto const& entry : collection.getAllValuesAndProxies())
            keys.push_back(identities ? identityOf(entry) : keyOf(entry));
        if (!collection.getGenericInterface()->isSequenceInterface()) std::ranges::sort(keys);
        std::string joined;
        for (auto const& key : keys) joined += key + "; ";
        return joined;
    }

    /// What the models hold, read without resolving anything: all of them, or one. With
    /// `identities`, each value names the very object that is stored.
    Snapshot snapshot(std::optional<std::size_t> only = std::nullopt,
                      bool identities = false) const {
        Snapshot taken;
        auto const name = [&](ModelElement const& element) {
            return identities ? identityOf(element) : keyOf(element);
        };
        for (auto const& [slot, id, element] : live()) {
            if (only && slot != *only) continue;
            auto const key = keyOf(element);
            taken[key] = "there";
            if (auto const& container = element->container()) {
                taken[key + ", container"] =
                    name(container) + " " + nameOf(element->containmentFeature());
            }
            auto const& ends = ends_.at(element->getMetaClass());
            for (auto const& end : ends.singles) {
                taken[key + ", " + nameOf(end)] =
                    name(singleValue(element, end, Tag::IN_MEMORY_ONLY));
            }
            for (auto const& property : ends.collections) {
                taken[key + ", " + nameOf(property)] =
                    listing(collectionOf(element, property, Tag::IN_MEMORY_ONLY), identities);
            }
        }
        if (only) return taken;
        for (auto const& extra : extras_) {
            if (extra.logged) taken[extra.name] = listing(extra.collection());
        }
        // Those that a step makes are not its change; those that one destroys are.
        for (auto const& stranger : strangers_) {
            if (!stranger) taken[keyOf(stranger)] = "destroyed";
        }
        return taken;
    }

    /// Where the drops and the elements that went stood when some steps began.
    std::pair<std::size_t, std::size_t> wentMark() const {
        return {dropped_.size(), wentIds_.size()};
    }
    Went wentSince(std::pair<std::size_t, std::size_t> mark) const {
        return {{dropped_.begin() + std::ptrdiff_t(mark.first), dropped_.end()},
                {wentIds_.begin() + std::ptrdiff_t(mark.second), wentIds_.end()}};
    }

    /// Where an element of one of these models stood, and its own entries: all gone with it.
    static bool isOfDropped(std::string const& key, std::set<std::size_t> const& dropped) {
        auto const element = key.substr(0, key.find(", "));
        return std::ranges::any_of(dropped, [&](std::size_t slot) {
            return element.ends_with(" in model " + std::to_string(slot));
        });
    }

    /// A refused step may still have read, and a read puts a proxy's element in its place or
    /// forgets a dead element of another model at a single end. Neither is a change, so with
    /// `asRead` a value is compared by the elements that it names, whatever their state.
    static bool isSameRead(std::string const& was, std::string const& is) {
        static std::regex const state(R"( \(proxy\)| in model \d+| in a dropped model)");
        return std::regex_replace(was, state, "") == std::regex_replace(is, state, "") ||
               (is == "none" && was.ends_with(" of no model (destroyed)"));
    }

    /// The number in an element's key, and the names of the entries of a value, with no state.
    static Id idIn(std::string const& key) {
        auto const at = key.find('#');
        return at == std::string::npos ? 0 : std::strtoull(key.c_str() + at + 1, nullptr, 10);
    }
    static std::multiset<std::string> namesIn(std::string const& value) {
        static std::regex const state(
            R"( \(proxy\)| in model \d+| in a dropped model| of no model( \(destroyed\))?)");
        std::multiset<std::string> names;
        if (value == "none") return names;
        auto const plain = std::regex_replace(value, state, "");
        for (std::size_t from = 0; from < plain.size();) {
            auto to = plain.find("; ", from);
            if (to == std::string::npos) to = plain.size();
            if (to > from) names.insert(plain.substr(from, to - from));
            from = to + 2;
        }
        return names;
    }

    /// What a model that went leaves is no change either: its elements give way to proxies, or to
    /// dead handles while the holder is frozen, and their twins elsewhere take over their links.
    /// So every element named before is still named, and what is new is of an element that went,
    /// or held by a twin of one.
    static bool isLeftByGoing(std::string const& key, std::string const& was, std::string const& is,
                              Went const& went) {
        if (went.ids.empty()) return false;
        auto rest = namesIn(is);
        for (auto const& name : namesIn(was)) {
            auto const at = rest.find(name);
            if (at != rest.end()) {
                rest.erase(at);
            } else if (!went.ids.contains(idIn(name))) {
                return false;  // an element that went gives way to its proxy, which may be there
            }
        }
        return went.ids.contains(idIn(key)) || std::ranges::all_of(rest, [&](auto const& name) {
                   return went.ids.contains(idIn(name));
               });
    }

    /// What the elements of the models that went held is not asked for any more.
    void expectSame(Snapshot before, Snapshot const& after, std::string const& what,
                    bool asRead = false, Went const& went = {}) {
        std::erase_if(before,
                      [&](auto const& entry) { return isOfDropped(entry.first, went.slots); });
        std::ostringstream differences;
        std::size_t count = 0;
        auto const differ = [&](std::string const& key, std::string const* was,
                                std::string const* is) {
            if (++count > 8) return;
            differences << "\n  " << key << ": was " << (was ? *was : "(absent)") << ", is "
                        << (is ? *is : "(absent)");
        };
        for (auto const& [key, value] : before) {
            auto const at = after.find(key);
            if (at == after.end() ||
                (at->second != value && !(asRead && (isSameRead(value, at->second) ||
                                                     isLeftByGoing(key, value, at->second, went)))))
                differ(key, &value, at == after.end() ? nullptr : &at->second);
        }
        for (auto const& [key, value] : after) {
            if (!before.contains(key)) differ(key, nullptr, &value);
        }
        if (count > 0) fail(what + " changed the models:" + differences.str());
    }

    /// A frozen model holds the very objects that it held. Only an element of a model that went
    /// meanwhile may have given way to its proxy, or be held dead: the entries are then compared
    /// by what they name, in any order.
    void expectSameFrozen(Snapshot const& before, Snapshot const& after, std::string const& what,
                          Went const& went) {
        if (went.slots.empty() || before == after) return expectSame(before, after, what);
        std::string slots;
        for (auto const slot : went.slots)
            slots += (slots.empty() ? "" : "|") + std::to_string(slot);
        std::regex const wentFrom(R"(( in model ()" + slots + R"()@0x[0-9a-f]+)|( \(proxy\)))");
        static std::regex const gone(
            R"(( of no model( \(destroyed\))?| in a dropped model)@0x[0-9a-f]+|( \(proxy\)))");
        auto const canonical = [](std::string const& value, std::regex const& state) {
            std::vector<std::string> entries;
            std::istringstream split(std::regex_replace(value, state, " (went)"));
            for (std::string entry; std::getline(split, entry, ';');) {
                if (auto const first = entry.find_first_not_of(' '); first != std::string::npos)
                    entries.push_back(entry.substr(first));
            }
            // An element that gives way to its proxy is one entry with a proxy of its id that a
            // set held already.
            std::ranges::sort(entries);
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
            std::string joined;
            for (auto const& entry : entries) joined += entry + "; ";
            return joined;
        };
        Snapshot was, is;
        for (auto const& [key, value] : before)
            was[key] = canonical(canonical(value, wentFrom), gone);
        for (auto const& [key, value] : after) is[key] = canonical(value, gone);
        expectSame(was, is, what);
    }

    static bool isUniqueSequence(ReferenceCollection const& collection) {
        auto const* sequence = dynamic_cast<Connectors const*>(&collection);
        return sequence && sequence->isUnique();
    }

    /// The stored elements of another element's end that are neither proxies nor empty.
    static bool lists(ReferenceCollection const& collection, ModelElement const& element) {
        return std::ranges::any_of(collection.getAllValuesAndProxies(),
                                   [&](auto const& entry) { return entry.get() == element.get(); });
    }

    /// Whether the holder's collection has a proxy for the element.
    static bool waitsFor(ModelElement const& holder, meta::Property const& end,
                         ModelElement const& element) {
        return std::ranges::any_of(
            collectionOf(holder, end, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies(),
            [&](auto const& entry) {
                return !entry.isEmpty() && entry->isProxy() &&
                       entry->getUuid() == element->getUuid() &&
                       entry->getMetaClass() == element->getMetaClass();
            });
    }

    /// An element of that uuid and class in a model of the constellation.
    std::vector<ModelElement> returned(ModelElement const& proxy) const {
        std::vector<ModelElement> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (!models_[slot]) continue;
            auto element = models_[slot]->findElement(proxy->getUuid());
            if (element && element->getMetaClass() == proxy->getMetaClass())
                found.push_back(std::move(element));
        }
        return found;
    }

    /// A set, or a sequence made unique.
    void checkUnique(ReferenceCollection const& collection, std::string const& name) {
        bool const isSet = !collection.getGenericInterface()->isSequenceInterface();
        if (!isSet && !isUniqueSequence(collection)) return;
        std::set<ElementImpl const*> seen;
        for (auto const& entry : collection.getAllValuesAndProxies()) {
            // A unique sequence may hold one proxy twice: it cannot tell what two proxies are.
            if (entry.isEmpty() || (!isSet && entry->isProxy())) continue;
            if (!seen.insert(entry.get()).second) fail(name + " holds " + keyOf(entry) + " twice");
        }
    }

    void checkCollection(Live const& owner, meta::Property const& property) {
        auto const& collection = collectionOf(owner.element, property, Tag::IN_MEMORY_ONLY);
        auto const name = keyOf(owner.element) + " " + nameOf(property);
        checkUnique(collection, name);
        if (isLoose(owner.element, property)) return;
        auto const& farEnd = property->getOpposite();
        for (auto const& entry : collection.getAllValuesAndProxies()) {
            if (entry.isEmpty() || entry->isProxy()) continue;
            if (!entry) {
                // A frozen model keeps a dead element of another model until it thaws.
                bool const kept = isFrozen(owner.element) && !entry->hasSameOwner(*owner.element);
                if (isExclusive(property) && !kept)
                    fail(name + " lists the destroyed " + keyOf(entry));
                continue;
            }
            if (property->isContainment() && !entry->isContainedBy(owner.element.get(), property)) {
                fail(name + " lists " + keyOf(entry) + ", whose container is " +
                     keyOf(entry->container()));
            }
            if (!farEnd) continue;
            auto const far = singleValue(entry, farEnd, Tag::IN_MEMORY_ONLY);
            bool const standsForOwner = !far.isEmpty() && far->isProxy() &&
                                        far->getUuid() == owner.element->getUuid() &&
                                        far->getMetaClass() == owner.element->getMetaClass();
            if (far.get() != owner.element.get() && !standsForOwner) {
                fail(name + " lists " + keyOf(entry) + ", whose " + nameOf(farEnd) + " is " +
                     keyOf(far));
            }
        }
    }

    void checkSingleEnd(Live const& owner, meta::Property const& end) {
        auto const name = keyOf(owner.element) + " " + nameOf(end);
        auto value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
        auto const& farEnd = end->getOpposite();
        if (value.isEmpty() || !farEnd) return;
        if (value->isProxy()) {
            auto const back = returned(value);
            if (back.empty() || isFrozen(owner.element)) return;  // a frozen one reads it as it is
            // A proxy may wait for a read to resolve; once read, both ends agree. One whose link
            // was refused waits for the moment at which refused links are made (`checkTheMoment`).
            value = singleValue(owner.element, end, Tag::PUBLIC_ACCESS);
            if (value.isEmpty() || value->isProxy()) return;
        }
        if (!value) {
            bool const kept = isFrozen(owner.element) && !value->hasSameOwner(*owner.element);
            if (!isLoose(value, farEnd) && !kept) fail(name + " is the destroyed " + keyOf(value));
            return;
        }
        // A holder that was frozen when the element returned keeps its proxy for it, and reads it
        // as the element once it has thawed.
        bool const listed =
            lists(collectionOf(value, farEnd, Tag::IN_MEMORY_ONLY), owner.element) ||
            (waitsFor(value, farEnd, owner.element) &&
             (isFrozen(value) ||
              lists(collectionOf(value, farEnd, Tag::PUBLIC_ACCESS), owner.element)));
        if (!isLoose(value, farEnd) && !listed) {
            fail(name + " is " + keyOf(value) + ", whose " + nameOf(farEnd) + " does not list it");
        }
        if (farEnd->isContainment() && owner.element->container().get() != value.get()) {
            fail(name + " is " + keyOf(value) + ", but its container is " +
                 keyOf(owner.element->container()));
        }
    }

    void checkContainer(Live const& owner) {
        auto const& container = owner.element->container();
        if (container.isEmpty()) return;
        auto const name = keyOf(owner.element);
        auto const& feature = owner.element->containmentFeature();
        if (container->isProxy() || (container && slotOf(container) != owner.slot)) {
            return fail(name + " has the container " + keyOf(container));
        }
        // A container that a copy emptied behind an element's back is not one to check it by.
        if (isLoose(container, feature)) return;
        if (!container) return fail(name + " has the destroyed container " + keyOf(container));
        if (!lists(collectionOf(container, feature, Tag::IN_MEMORY_ONLY), owner.element)) {
            fail(name + "'s container " + keyOf(container) + " does not list it in " +
                 nameOf(feature));
        }
        if (auto const& end = feature->getOpposite()) {
            auto const value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
            if (value.get() != container.get()) {
                fail(name + "'s container is " + keyOf(container) + ", but its " + nameOf(end) +
                     " is " + keyOf(value));
            }
        }
    }

    void checkProxy(ModelElement const& proxy) {
        if (auto const* model = proxy->peekModel()) {
            auto const resolved = model->resolveProxy(proxy);
            if (auto const expected = elementAtHand(proxy); resolved != expected) {
                auto const& id = *proxy->peekProxyId();
                fail("the proxy " + keyOf(proxy) + " of " +
                     zq::i18n::ustring_to_utf8(id.element.className) +
                     (id.isLocal() ? ", local," : "") + " stands for " + keyOf(resolved) +
                     " and not for " + keyOf(expected));
            }
        }
        auto const& ends = ends_.at(proxy->getMetaClass());
        for (auto const& end : ends.singles) {
            if (auto const value = singleValue(proxy, end, Tag::IN_MEMORY_ONLY); !value.isEmpty())
                fail("the proxy " + keyOf(proxy) + " has " + nameOf(end) + " " + keyOf(value));
        }
        for (auto const& property : ends.collections) {
            for (auto const& entry :
                 collectionOf(proxy, property, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies())
                fail("the proxy " + keyOf(proxy) + " lists " + keyOf(entry) + " in " +
                     nameOf(property));
        }
    }

    /// Reading a sound model raises nothing.
    void check() {
        if (testing::Test::HasFailure()) return;
        try {
            checkAll();
        } catch (std::exception const& exception) {
            fail("reading the models raised: " + std::string(exception.what()));
        }
    }

    bool isFrozen(ModelElement const& element) const {
        auto const slot = slotOf(element);
        return slot && freezes_[*slot] > 0;
    }

    /// After a step with no transaction open: the observers let go of what they kept, so that
    /// the models dropped meanwhile go, and then the far ends of those that went are checked.
    void settle() {
        letGo();
        if (!goneSinceSettled_ || testing::Test::HasFailure()) return;
        try {
            checkSevered();
            checkNoDeadEnds();
        } catch (std::exception const& exception) {
            fail("reading the models after one went raised: " + std::string(exception.what()));
        }
        goneSinceSettled_ = !severed_.empty();
    }

    /// The observers let go of what they kept.
    void letGo() {
        calm_ = true;
        for (auto const& kept : kept_) {
            if (kept.life && kept.life->expired() && kept.model) {
                fail("the handle to the model of " + kept.name +
                     " that an observer took as the model was being destroyed tests true");
            }
        }
        kept_.clear();
        calm_ = false;
    }

    /// The moment at which the links that returns could not make are made: the next transaction
    /// that begins while none is open. Once one has begun and committed after a settled step, with
    /// no observer refusing, every end that waits by a proxy whose element is at hand, in a model
    /// that takes changes as its own does, is linked at both ends, unless the element's own end
    /// is single and names another.
    void checkTheMoment() {
        std::vector<std::size_t> thawed;
        for (auto const slot : liveSlots()) {
            if (freezes_[slot] == 0) thawed.push_back(slot);
        }
        if (thawed.empty() || testing::Test::HasFailure()) return;
        calm_ = true;
        try {
            Model(models_[any(thawed)])->beginTransaction(false).commit();
            for (auto const& owner : live()) {
                if (isFrozen(owner.element)) continue;
                auto const& ends = ends_.at(owner.element->getMetaClass());
                for (auto const& end : ends.singles) checkLinked(owner, end);
                for (auto const& property : ends.collections) checkLinked(owner, property);
            }
        } catch (std::exception const& exception) {
            fail("a change after a settled step raised: " + std::string(exception.what()));
        }
        calm_ = false;
    }

    void checkLinked(Live const& owner, meta::Property const& end) {
        if (!isTwoWayAcross(end) || isLoose(owner.element, end)) return;
        auto const& farEnd = end->getOpposite();
        auto const stored =
            end->isMany()
                ? collectionOf(owner.element, end, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies()
                : std::vector<ModelElement>{singleValue(owner.element, end, Tag::IN_MEMORY_ONLY)};
        for (auto const& proxy : stored) {
            if (proxy.isEmpty() || !proxy->isProxy()) continue;
            auto const element = elementAtHand(proxy);
            if (!element || !slotOf(element) || isFrozen(element) || isLoose(element, farEnd) ||
                isUnlinkable(owner.element, end, idOf(proxy)))
                continue;
            // A return takes no element from another holder, nor from a proxy of one; nor does
            // one that comes later.
            if (!farEnd->isMany()) {
                auto const held = singleValue(element, farEnd, Tag::IN_MEMORY_ONLY);
                if (!held.isEmpty() && held != owner.element &&
                    !(held->isProxy() && elementAtHand(held) == owner.element)) {
                    leaveUnlinked(owner.element, end, idOf(proxy));
                    continue;
                }
            }
            bool const here = std::ranges::count(readPublicly(owner.element, end), element) > 0;
            bool const there =
                farEnd->isMany()
                    ? lists(collectionOf(element, farEnd, Tag::IN_MEMORY_ONLY), owner.element)
                    : singleValue(element, farEnd, Tag::IN_MEMORY_ONLY) == owner.element;
            if (!here || !there) {
                fail(keyOf(owner.element) + " " + nameOf(end) + " waits by a proxy of " +
                     zq::i18n::ustring_to_utf8(proxy->peekProxyId()->element.className) +
                     (proxy->peekProxyId()->isLocal() ? " (local)" : "") + " for " +
                     keyOf(element) + ", which is at hand; after a change it " +
                     (here ? "reads it" : "still reads the proxy") + ", and " + nameOf(farEnd) +
                     " there " + (there ? "names it" : "does not name it"));
            }
        }
    }

    /// An end that holds a proxy for an element at hand, and for which no return is due: until
    /// the uuid returns, it is not held to being linked.
    void leaveUnlinked(ModelElement const& owner, meta::Property const& end, Id id) {
        unlinkable_.try_emplace({owner.get(), end.get(), id}, owner);
    }
    bool isUnlinkable(ModelElement const& owner, meta::Property const& end, Id id) const {
        return unlinkable_.contains({owner.get(), end.get(), id});
    }

    /// What a public getter reads at an end.
    std::vector<ModelElement> readPublicly(ModelElement const& holder, meta::Property const& end) {
        if (end->isMany()) {
            return collectionOf(holder, end, Tag::PUBLIC_ACCESS).getAllValuesAndProxies();
        }
        return {singleValue(holder, end, Tag::PUBLIC_ACCESS)};
    }

    /// Each far end of an element of a model that went waits for it by a proxy, or holds an
    /// element of its uuid that is back. A frozen holder is held to it once it has thawed.
    void checkSevered() {
        std::erase_if(severed_, [&](Severed const& link) {
            if (!link.holder || !slotOf(link.holder) || isLoose(link.holder, link.end)) return true;
            if (isFrozen(link.holder)) return false;
            auto const read = readPublicly(link.holder, link.end);
            bool const waits = std::ranges::any_of(read, [&](ModelElement const& entry) {
                return !entry.isEmpty() && idOf(entry) == link.lost && (entry->isProxy() || entry);
            });
            if (!waits) {
                std::string listed;
                for (auto const& entry : read) listed += keyOf(entry) + "; ";
                fail(link.name + " named " + link.what + ", whose model went, and now reads " +
                     listed);
            }
            return true;
        });
    }

    /// No end of a relation with two ends reads a dead element of another model.
    void checkNoDeadEnds() {
        for (auto const& owner : live()) {
            if (isFrozen(owner.element)) continue;
            auto const& ends = ends_.at(owner.element->getMetaClass());
            auto const visit = [&](meta::Property const& end) {
                if (!isTwoWayAcross(end) || isLoose(owner.element, end)) return;
                for (auto const& entry : readPublicly(owner.element, end)) {
                    if (!entry.isEmpty() && !entry->isProxy() && !entry &&
                        !entry->hasSameOwner(*owner.element)) {
                        fail(keyOf(owner.element) + " " + nameOf(end) + " reads the dead " +
                             keyOf(entry) + " of another model");
                    }
                }
            };
            for (auto const& end : ends.singles) visit(end);
            for (auto const& property : ends.collections) visit(property);
        }
    }

    /// Each end of a relation with two ends that holds a proxy is noted by its model, so that a
    /// return finds it.
    void checkNoted(Live const& owner) {
        auto const& ends = ends_.at(owner.element->getMetaClass());
        auto const visit = [&](meta::Property const& end, ModelElement const& proxy) {
            if (proxy.isEmpty() || !proxy->isProxy()) return;
            std::vector<WaitingEnds::Note> notes;
            owner.element->peekModel()->getWaitingEnds().appendNotesOf(proxy->getUuid(), notes);
            if (std::ranges::none_of(notes, [&](WaitingEnds::Note const& note) {
                    return note.holder == owner.element && note.end == end &&
                           *note.proxy->peekProxyId() == *proxy->peekProxyId();
                })) {
                fail(keyOf(owner.element) + " " + nameOf(end) + " holds a proxy for " +
                     keyOf(proxy) + " of which its model keeps no note");
            }
        };
        for (auto const& end : ends.singles) {
            if (isTwoWayAcross(end))
                visit(end, singleValue(owner.element, end, Tag::IN_MEMORY_ONLY));
        }
        for (auto const& property : ends.collections) {
            if (!isTwoWayAcross(property)) continue;
            for (auto const& entry : collectionOf(owner.element, property, Tag::IN_MEMORY_ONLY)
                                         .getAllValuesAndProxies())
                visit(property, entry);
        }
    }

    void checkAll() {
        for (auto const& owner : live()) {
            checkNoted(owner);
            auto const& ends = ends_.at(owner.element->getMetaClass());
            for (auto const& property : ends.collections) checkCollection(owner, property);
            for (auto const& end : ends.singles) checkSingleEnd(owner, end);
            checkContainer(owner);
            // The proxies that the model holds are held to the rules of proxies too.
            for (auto const& end : ends.singles) {
                auto const value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
                if (!value.isEmpty() && value->isProxy() &&
                    std::ranges::find(proxies_, value) == proxies_.end())
                    proxies_.push_back(value);
            }
        }
        std::erase_if(proxies_, [](auto const& proxy) { return !proxy; });
        for (auto const& proxy : proxies_) checkProxy(proxy);
        for (auto const& extra : extras_) checkUnique(extra.collection(), extra.name);
    }

    bool closing_ = false;  // first, so that it outlasts the models whose observers ask for it
    bool calm_ = false;     // while the net itself lets go of handles, the observers do nothing
    std::vector<meta::Class> const classes_ = support::concreteClasses();
    std::unordered_map<meta::Class, Ends> ends_;
    std::mt19937 random_;
    ModelConstellation const constellation_ = ModelConstellation::create();
    std::array<Model, slots> models_;
    std::array<bool, slots> wild_{};
    std::array<int, slots> freezes_{};  // the freezes that the net holds, by slot
    std::vector<std::size_t> dropped_;  // the slot of each model dropped, in turn
    std::vector<Id> wentIds_;           // the elements of each model that went, in turn
    std::unordered_map<Model::Impl const*, std::weak_ptr<Life>> lives_;
    std::unordered_map<Model::Impl const*, std::size_t> born_;  // in the order the models were made
    std::size_t births_ = 0;
    std::optional<Frozen> frozen_;
    std::vector<Kept> kept_;
    std::vector<Severed> severed_;
    bool goneSinceSettled_ = false;
    Model const unrelated_ = Model::create();
    std::vector<Extra> extras_;
    std::map<Id, meta::Class> known_;  // every element made, by number, and its class
    std::map<Id, ProxyId> proxyIds_;
    std::vector<ModelElement> proxies_, strangers_;
    std::map<LooseKey, ModelElement> loose_;
    std::map<std::tuple<void const*, void const*, Id>, ModelElement> unlinkable_;
    std::optional<std::size_t> refuseOnce_;  // the slot whose observer refuses the next change
    std::optional<std::pair<std::size_t, std::size_t>> dropWhenTold_;  // by whom, and which
    Id unheld_ = Id(1) << 60;  // the numbers of the proxies that nothing holds
    Id lastId_ = 0;
    std::size_t step_ = 0;
    std::deque<std::string> journal_;
};

class Constellation : public testing::TestWithParam<unsigned> {};

TEST_P(Constellation, RandomWorkAcrossModelsKeepsBothEndsAndEveryChangeAllOrNothing) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam());
    ConstellationWork(GetParam()).run(random_work::steps(150));
}

INSTANTIATE_TEST_SUITE_P(Abuse, Constellation, testing::Range(0U, random_work::seeds(10)));

/// Runs `generation` `count` times, `count` more, and twice as many more: what the models keep
/// after the second and the third run is what they kept after the first, whatever those uses
/// allocated once. What a model lets go of as it grows, it keeps for up to a doubling: so `count`
/// must be large beside what that leaves.
void expectKeepsNoMoreAfterGenerations(std::function<void()> const& generation, int count = 64) {
    auto const generations = [&](int times) {
        for (int each = 0; each < times && !testing::Test::HasFatalFailure(); ++each) generation();
    };
    generations(count);
    auto const afterOnce = support::memory::liveAllocations;
    generations(count);
    auto const afterTwice = support::memory::liveAllocations;
    generations(2 * count);
    auto const afterFourTimes = support::memory::liveAllocations;
    // Anything kept for each generation would add at least one allocation to every one of them.
    EXPECT_LT(afterTwice - afterOnce, count / 4)
        << "live allocations after each " << count << " generations: " << afterOnce << ", "
        << afterTwice << ", " << afterFourTimes;
    EXPECT_LT(afterFourTimes - afterTwice, count / 4);
}

// While a line's model is away, connectors of a model that stays are set to its proxy and
// destroyed; and the line comes back in a new sibling and goes again, generation after generation.
// Neither may leave anything behind in the model that stays.
TEST(ConstellationHistory, WhatAModelKeepsDoesNotGrowWhileAProxyLives) {
    auto const constellation = ModelConstellation::create();
    auto const home = Model::create({}, constellation);
    auto const waiting = Connector::create(home, {});
    auto gone = Model::create({}, constellation);
    auto const uuid = Line::create(gone, {})->getUuid();
    waiting->setLine(Line::narrow(gone->findElement(uuid)));
    gone = {};
    auto const proxy = waiting->getLine();
    ASSERT_TRUE(proxy->isProxy());

    auto const passing = [&] {
        auto const connector = Connector::create(home, {});
        connector->setLine(proxy);
        connector->destroy();
    };
    // As an application that wraps every change in a transaction of its own would.
    auto const passingInATransaction = [&] {
        auto transaction = home->beginTransaction(false);
        passing();
        transaction.commit({});
    };
    auto const returning = [&] {
        {
            auto const sibling = Model::create({}, constellation);
            ASSERT_EQ(waiting->getLine(), Line::create(sibling, uuid));
        }
        ASSERT_EQ(waiting->getLine(), proxy);
    };
    std::pair<char const*, std::function<void()>> const works[] = {
        {"a connector that passes", passing},
        {"a connector that passes in a transaction", passingInATransaction},
        {"a generation that returns", returning},
    };
    for (auto const& [name, work] : works) {
        SCOPED_TRACE(name);
        expectKeepsNoMoreAfterGenerations(work, 256);
    }
}

// One line stays. In each generation a connector of a new sibling links to it and the sibling goes;
// the connector returns in another new sibling, lets go of the line, and that sibling goes too.
// What the line's model keeps is then what it held before: nothing of those generations may pile
// up.
TEST(ConstellationHistory, WhatAModelKeepsDoesNotGrowWithGenerationsOfSiblings) {
    auto const constellation = ModelConstellation::create();
    auto const home = Model::create({}, constellation);
    auto const line = Line::create(home, {});
    expectKeepsNoMoreAfterGenerations([&] {
        jxboost::uuids::uuid uuid;
        {
            auto const sibling = Model::create({}, constellation);
            auto const connector = Connector::create(sibling, {});
            uuid = connector->getUuid();
            connector->setLine(line);
        }
        ASSERT_EQ(line->getConnectors().getAllValuesAndProxies().size(), 1U);
        auto const sibling = Model::create({}, constellation);
        auto const back = Connector::create(sibling, uuid);
        ASSERT_EQ(back->getLine(), line);
        back->setLine({});
        ASSERT_TRUE(line->getConnectors().getAllValuesAndProxies().empty());
    });
}

}  // namespace
