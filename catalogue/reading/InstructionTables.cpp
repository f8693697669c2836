#include "catalogue/reading/InstructionTables.h"

#include "catalogue/reading/Description.h"

namespace {

using pugi::xml_node;

/// How the 32-bit or floating-point form of an instruction differs from its 16-bit form.
struct tagWideForm
{
    QString Prefix;
    bool IsReal = false;
    OperandKinds Dropped;
    /// A sentence around "%1", the description of the 16-bit form.
    QString Description;
};

QStringList Words(const QString& text)
{
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

DataTypes Widened(DataTypes types, const tagWideForm& form)
{
    if (form.IsReal)
        return DataType::Real;
    return DataTypes()
        .setFlag(DataType::DWord, types.testFlag(DataType::Word))
        .setFlag(DataType::DInt, types.testFlag(DataType::Int));
}

class CInstructionReader
{
public:
    explicit CInstructionReader(CDescription& description)
        : m_description(description), m_root(description.Root().child("INSTRUCTION_DESC"))
    {}

    tagInstructionTables Read()
    {
        ReadForms();
        for (const xml_node cast : m_root.child("CastTypes").children())
            m_tables.CastTypes.insert(QString::fromUtf8(cast.name()), ReadTypes(cast));
        for (const xml_node instruction : m_root.children("instruction"))
            ReadInstruction(instruction);
        if (m_tables.Instructions.empty())
            m_description.Refuse(m_description.Root(), QStringLiteral("there are no instructions"));
        BarUnsupported();
        ReadFunctionList();
        ReadTree();
        ReadSfcTree();
        return std::move(m_tables);
    }

private:
    void ReadForms()
    {
        const xml_node forms = m_root.child("Forms");
        m_pulseDescription = m_description.Translated(forms, "pulse");
        for (const xml_node form : forms.children("wide")) {
            m_wideForms.push_back({m_description.Text(form, "prefix"), form.attribute("real").as_bool(),
                                   ReadKinds(form, "drops"), m_description.Translated(form)});
        }
    }

    OperandKinds ReadKinds(xml_node node, const char* item)
    {
        OperandKinds kinds;
        for (const QString& word : Words(FindItem(node, item).value_or(QString()))) {
            if (const std::optional<OperandKind> kind = OperandKindFromName(word))
                kinds |= *kind;
            else
                m_description.Refuse(node, QStringLiteral("\"%1\" is no kind of operand").arg(word));
        }
        return kinds;
    }

    DataTypes ReadTypes(xml_node node)
    {
        DataTypes types;
        for (const QString& word : Words(m_description.Text(node, "data_type"))) {
            const DataType type = DataTypeFromName(word);
            if (type == DataType::None)
                m_description.Refuse(node, QStringLiteral("\"%1\" is no data type").arg(word));
            types |= type;
        }
        return types;
    }

    std::optional<tagValueRange> ReadRange(xml_node node, const char* low, const char* high)
    {
        if (!node.attribute(low))
            return std::nullopt;
        return tagValueRange{m_description.Required(node, low), m_description.Required(node, high)};
    }

    /// Overwrites what the node states, so that an operand can refine its type.
    void ReadOperandItems(xml_node node, tagOperand& operand)
    {
        if (node.attribute("input_type"))
            operand.Kinds = ReadKinds(node, "input_type");
        if (node.attribute("input_type_Z"))
            operand.IndexedKinds = ReadKinds(node, "input_type_Z");
        if (node.attribute("data_type"))
            operand.Types = ReadTypes(node);
        if (node.attribute("min"))
            operand.ConstantRange = ReadRange(node, "min", "max");
        if (node.attribute("only"))
            operand.ElementLimit = {ElemClassFromName(m_description.Text(node, "only")),
                                    ReadRange(node, "first", "last")};
        m_description.Optional(node, "nValueMax", operand.nValueMax);
        m_description.Optional(node, "nValueMin", operand.nValueMin);
        m_description.Optional(node, "span", operand.Span);
        operand.Written = node.attribute("written").as_bool(operand.Written);
    }

    tagOperand ReadOperand(xml_node node, const tagWideForm* form)
    {
        const xml_node type = m_root.child("OperandTypes").child(node.attribute("is").value());
        if (!type)
            m_description.Refuse(node, QStringLiteral("\"is\" names no type of operand"));
        tagOperand operand;
        ReadOperandItems(type, operand);
        ReadOperandItems(node, operand);
        operand.Description = m_description.Translated(node);
        if (form && operand.Types.testAnyFlags(DataTypes16Bit) && !node.attribute("narrow").as_bool()) {
            operand.Types = Widened(operand.Types, *form);
            operand.Kinds &= ~form->Dropped;
        }
        operand.IndexedKinds &= operand.Kinds;
        return operand;
    }

    void ReadInstruction(xml_node node)
    {
        // Comparisons come as families: several names that differ only in their signs.
        for (const xml_node name : node.children("name")) {
            const QString keyword = m_description.Text(name, "is");
            const QStringList forms = Words(QString::fromUtf8(node.attribute("forms").value()));
            const bool pulse = forms.contains(u"P");
            AddForms(node, name, keyword, nullptr, pulse);
            for (const tagWideForm& form : m_wideForms) {
                if (forms.contains(form.Prefix))
                    AddForms(node, name, keyword, &form, pulse);
            }
            if (node.attribute("simple").as_bool())
                AddDialogSpelling(keyword);
        }
    }

    void AddForms(xml_node node, xml_node name, const QString& baseKeyword, const tagWideForm* form, bool pulse)
    {
        QString keyword = baseKeyword;
        QString text = m_description.Translated(name);
        if (form) {
            keyword.prepend(form->Prefix);
            text = form->Description.arg(text);
        }
        AddForm(node, keyword, text, form);
        m_formsOf[baseKeyword] << keyword;
        if (pulse) {
            AddForm(node, keyword + u'P', m_pulseDescription.arg(text), form);
            m_formsOf[baseKeyword] << keyword + u'P';
        }
    }

    void AddForm(xml_node node, const QString& keyword, const QString& text, const tagWideForm* form)
    {
        tagInstruction instruction{keyword, keyword, ElemKind(m_description.Required<quint16>(node, "elem_type"))};
        if (node.attribute("placement"))
            instruction.Placement = PlacementClass(m_description.Required(node, "placement"));
        if (node.attribute("ins_dataType"))
            instruction.Form = FixedForm(m_description.Required(node, "ins_dataType"));

        LDAccInsDetail detail{keyword, keyword, text};
        for (const xml_node operand : node.children("oper_desc")) {
            instruction.Operands.push_back(ReadOperand(operand, form));
            const QString word = m_description.Text(operand, "word");
            detail.Syntax += u' ' + word;
            detail.OperandTexts << word + QStringLiteral(": ") + instruction.Operands.back().Description;
        }
        if (instruction.Operands.size() > MaxOperands || m_tables.Index.contains(keyword))
            m_description.Refuse(node, QStringLiteral("%1 has too many operands or stands twice").arg(keyword));
        m_tables.Keywords << keyword;
        Add(std::move(instruction), std::move(detail));
    }

    void AddDialogSpelling(const QString& keyword)
    {
        const size_t index = m_tables.Index.value(keyword);
        tagInstruction instruction = m_tables.Instructions[index];
        instruction.Name += u"CI";
        Add(std::move(instruction), m_tables.Details[index]);
    }

    void Add(tagInstruction instruction, LDAccInsDetail detail)
    {
        m_tables.Index.insert(instruction.Name, m_tables.Instructions.size());
        m_tables.Index.insert(SignsToDigits(instruction.Name), m_tables.Instructions.size());
        m_tables.Instructions.push_back(std::move(instruction));
        m_tables.Details.push_back(std::move(detail));
    }

    /// The instructions that the node's children are named after.
    QStringList ReadNames(xml_node node)
    {
        QStringList names;
        for (const xml_node child : node.children()) {
            const QString name = DigitsToSigns(QString::fromUtf8(child.name()));
            if (m_formsOf.contains(name))
                names << name;
            else if (name != u"caption")
                m_description.Refuse(child, QStringLiteral("there is no such instruction"));
        }
        return names;
    }

    QStringList WithAllForms(const QStringList& names) const
    {
        QStringList forms;
        for (const QString& name : names)
            forms << m_formsOf.value(name);
        return forms;
    }

    void BarUnsupported()
    {
        for (const QString& name : WithAllForms(ReadNames(m_root.child("Unsupported"))))
            m_tables.Instructions[m_tables.Index.value(name)].Placement = PlacementClass::Never;
    }

    tagFuncType ReadHeading(xml_node node)
    {
        return {m_description.Required(node, "type"), m_description.Translated(node, "caption")};
    }

    void ReadFunctionList()
    {
        for (const xml_node node : m_root.child("FUNCTYPE").children("function"))
            m_tables.Lists[InstructionList::Functions].push_back({ReadHeading(node), ReadNames(node)});
    }

    void ReadTree()
    {
        for (xml_node node : m_root.child("INSTRUCTTYPE").children("instruct")) {
            if (!node.first_child())
                node = m_root.child("FUNCTYPE").find_child_by_attribute("type", node.attribute("type").value());
            m_tables.Lists[InstructionList::Tree].push_back({ReadHeading(node), WithAllForms(ReadNames(node))});
        }
    }

    void ReadSfcTree()
    {
        static const QHash<QString, SfcTreeEntry> entries = {{"InitialStep", SfcTreeEntry::InitialStep},
                                                             {"NormalStep", SfcTreeEntry::NormalStep},
                                                             {"LadBlock", SfcTreeEntry::LadBlock},
                                                             {"Transition", SfcTreeEntry::Transition},
                                                             {"Jump", SfcTreeEntry::Jump},
                                                             {"Reset", SfcTreeEntry::Reset}};
        for (const xml_node node : m_root.child("SFCINSTRUCTTYPE").children("instruct")) {
            tagInstructionCategory category{ReadHeading(node)};
            for (const xml_node child : node.children()) {
                if (const auto entry = entries.find(QString::fromUtf8(child.name())); entry != entries.end()) {
                    category.Names << m_description.Translated(child);
                    m_tables.SfcEntries.insert(category.Names.last(), *entry);
                }
            }
            m_tables.Lists[InstructionList::SfcTree].push_back(std::move(category));
        }
    }

    CDescription& m_description;
    const xml_node m_root;
    std::vector<tagWideForm> m_wideForms;
    QString m_pulseDescription;
    QHash<QString, QStringList> m_formsOf;
    tagInstructionTables m_tables;
};

} // namespace

std::optional<tagInstructionTables> ReadInstructionTables(CDescription& description)
{
    tagInstructionTables tables = CInstructionReader(description).Read();
    return description.Ok() ? std::optional(std::move(tables)) : std::nullopt;
}
