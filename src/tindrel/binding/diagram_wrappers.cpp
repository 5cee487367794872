// The host classes of a diagram and of what it is made of.
#include <tindrel/binding/class_infos.hpp>
#include <tindrel/binding/frame.hpp>

namespace Tindrel::model::vk {

using Attribute = pyxl::factory::PropertyAttributes;

// Common base of the diagram's classes: Obstruction, BlockSide, Connector, Line and Diagram name
// it as their superclass, and Block reaches it through Obstruction. Unlike those six, it declares
// no constructor.
struct ElementWrapper final : QZ0WrapperInfo<Element> {
    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        Members<Element>(definition).superclass<ModelElement>().staticMetaClass();
    }
};

// The wrapper is made here and handed to the package with `Definition::onFirstUse`, so
// `defineMembers` does not run as part of this call. That lets `modelPackage::initializePackage`
// list Block ahead of the Obstruction and Element that it derives from.
void registerElementClassInfo(COSPackage* package) { registerClassInfo<ElementWrapper>(package); }

struct ObstructionWrapper final : QZ0WrapperInfo<Obstruction> {
    using Construct = Constructor<Obstruction>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // Rect goes through `marshaledProperty`, which takes the metamodel's property object as a
        // run-time argument, where a plain property names its getter as a template argument.
        // `metamodel()` is therefore called when the class is defined.
        Members<Obstruction>(definition)
            .superclass<Element>()
            .constructor<Construct>()
            .marshaledProperty("Rect", metamodel().obstructionRect)
            .staticMetaClass();
    }
};

void registerObstructionClassInfo(COSPackage* package) {
    registerClassInfo<ObstructionWrapper>(package);
}

// `Impl` is the alias inherited from `QZ0WrapperInfo<Block>`, so it means `Block::Impl` here and
// another class in the next wrapper. The member pointers are template arguments: a renamed getter
// fails to compile, whereas the compiler does not compare the quoted host names with them.
struct BlockWrapper final : QZ0WrapperInfo<Block> {
    using Construct = Constructor<Block>;
    using CreateIntoBlockSides = CreateInto<Block, BlockSide, &Impl::getBlockSidesMutable>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // BlockSides is given a getter and no setter, so the host cannot assign another collection
        // to it. New sides come in through `createIntoBlockSides`, which is bound to the mutable
        // getter instead.
        Members<Block>(definition)
            .superclass<Obstruction>()
            .constructor<Construct>()
            .property<&Impl::getBlockSides>("BlockSides")
            .method<CreateIntoBlockSides>("createIntoBlockSides")
            .staticMetaClass();
    }
};

void registerBlockClassInfo(COSPackage* package) { registerClassInfo<BlockWrapper>(package); }

struct BlockSideWrapper final : QZ0WrapperInfo<BlockSide> {
    using Construct = Constructor<BlockSide>;
    using CreateIntoConnectors = CreateInto<BlockSide, Connector, &Impl::getConnectorsMutable>;
    using GetSortedConnectors = Operation<BlockSide, &Impl::getSortedConnectors>;
    using HasEnoughSpace = Operation<BlockSide, &Impl::hasEnoughSpace>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // Block, Direction and EdgeBuffer pair a getter with a setter; Connectors, Start, End and
        // Offset have a getter alone. The last two members are bound as operations, so the host
        // calls them instead of reading them as properties.
        Members<BlockSide>(definition)
            .superclass<Element>()
            .constructor<Construct>()
            .property<&Impl::getBlock, &Impl::setBlock>("Block")
            .property<&Impl::getDirection, &Impl::setDirection>("Direction")
            .property<&Impl::getEdgeBuffer, &Impl::setEdgeBuffer>("EdgeBuffer")
            .property<&Impl::getConnectors>("Connectors")
            .property<&Impl::getStart>("Start")
            .property<&Impl::getEnd>("End")
            .property<&Impl::getOffset>("Offset")
            .method<CreateIntoConnectors>("createIntoConnectors")
            .staticMetaClass()
            .method<GetSortedConnectors>("getSortedConnectors")
            .method<HasEnoughSpace>("hasEnoughSpace");
    }
};

void registerBlockSideClassInfo(COSPackage* package) {
    registerClassInfo<BlockSideWrapper>(package);
}

struct ConnectorWrapper final : QZ0WrapperInfo<Connector> {
    using Construct = Constructor<Connector>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // Position has a setter, while GlobalPosition is marked as dependent and set by nobody:
        // host code that wants to move a connector has to go through the former.
        Members<Connector>(definition)
            .superclass<Element>()
            .constructor<Construct>()
            .property<&Impl::getLine, &Impl::setLine>("Line")
            .property<&Impl::getBlockSide, &Impl::setBlockSide>("BlockSide")
            .property<&Impl::getPosition, &Impl::setPosition>("Position")
            .property<&Impl::getIsMoveable, &Impl::setIsMoveable>("IsMoveable")
            .marshaledProperty("GlobalPosition", metamodel().connectorGlobalPosition,
                               Attribute::dependent | Attribute::setByNobody)
            .staticMetaClass();
    }
};

void registerConnectorClassInfo(COSPackage* package) {
    registerClassInfo<ConnectorWrapper>(package);
}

struct LineWrapper final : QZ0WrapperInfo<Line> {
    using Construct = Constructor<Line>;
    using GetBlockSides = Operation<Line, &Impl::getBlockSides>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // A line's block sides are reached by calling a method, while a Block has them as a
        // property. Connectors has neither a setter nor a create method here; the settable end is
        // the Line property of Connector.
        Members<Line>(definition)
            .superclass<Element>()
            .constructor<Construct>()
            .property<&Impl::getConnectors>("Connectors")
            .staticMetaClass()
            .method<GetBlockSides>("getBlockSides");
    }
};

void registerLineClassInfo(COSPackage* package) { registerClassInfo<LineWrapper>(package); }

struct DiagramWrapper final : QZ0WrapperInfo<Diagram> {
    using Construct = Constructor<Diagram>;
    using CreateIntoBlocks = CreateInto<Diagram, Block, &Impl::getBlocksMutable>;
    using CreateIntoLines = CreateInto<Diagram, Line, &Impl::getLinesMutable>;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // With these two create methods the host can build a diagram from the top:
        // `createIntoBlocks` here, then `createIntoBlockSides` on the block, then
        // `createIntoConnectors` on the side. Lines are made here as well, and a connector is
        // given its line through its own Line property.
        Members<Diagram>(definition)
            .superclass<Element>()
            .constructor<Construct>()
            .property<&Impl::getBlocks>("Blocks")
            .property<&Impl::getLines>("Lines")
            .method<CreateIntoBlocks>("createIntoBlocks")
            .method<CreateIntoLines>("createIntoLines")
            .staticMetaClass();
    }
};

void registerDiagramClassInfo(COSPackage* package) { registerClassInfo<DiagramWrapper>(package); }

}  // namespace Tindrel::model::vk
