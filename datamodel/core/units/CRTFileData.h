#pragma once

#include "catalogue/records/Element.h"
#include "datamodel/core/files/ProFileData.h"

#include <QHash>

class CDataCenter;
class CXMLHDSetQueryer;

/// One place where a program uses an element. Positions count from 0 and are negative when absent.
class CCRTRefItem
{
public:
    const QString& GetElemName() const { return m_element; }
    void SetElemName(const QString& element) { m_element = element; }
    const QString& GetFileName() const { return m_file; }
    void SetFileName(const QString& file) { m_file = file; }
    const QString& GetConText() const { return m_context; }
    void SetConText(const QString& context) { m_context = context; }
    const QString& GetSFCName() const { return m_sfcName; }
    void SetSFCName(const QString& name) { m_sfcName = name; }

    int GetRow() const { return m_row; }
    void SetRow(int row) { m_row = row; }
    int GetCol() const { return m_column; }
    void SetCol(int column) { m_column = column; }
    int GetSFCRow() const { return m_sfcRow; }
    void SetSFCRow(int row) { m_sfcRow = row; }
    int GetSFCCol() const { return m_sfcColumn; }
    void SetSFCCol(int column) { m_sfcColumn = column; }

    /// Whether the row belongs to a protected unit.
    bool IsCrypted() const { return m_crypted; }
    void SetCrypted(bool crypted) { m_crypted = crypted; }

    void Serialize(CArchive& archive);
    bool operator==(const CCRTRefItem&) const = default;

private:
    QString m_element;
    QString m_file;
    QString m_context;
    QString m_sfcName;
    int m_row = -1;
    int m_column = -1;
    int m_sfcRow = -1;
    int m_sfcColumn = -1;
    bool m_crypted = false;
};

/// How often the programs use one element.
struct tagElemUse
{
    QString address;
    /// Written as an operand, or as a part of one.
    int directCount = 0;
    /// Taken up without being named, as the second word of a 32-bit value is.
    int passiveCount = 0;

    bool operator==(const tagElemUse&) const = default;
};

/// The cross references of a project. Units are told apart by name, without regard to case or to a folder before it.
class CCRTFileData : public CProFileData
{
public:
    explicit CCRTFileData(CDataCenter* = nullptr) {}

    void Serialize(CArchive& archive) override;

    const std::vector<CCRTRefItem>& GetCRTRefArray() const { return m_content.rows; }
    void Add(CCRTRefItem row);
    void DelFromCRT(const QString& file);

    /// `count` elements from the true number `start` on (8 for X10); with a group size, `count` groups of 4 bits times
    /// that size. The register of U words includes their block: "U1".
    void AddPassiveElem(const QString& file, const QString& registerName, int start, int count, int groupSize = -1);
    void DelPassiveElem(const QString& file);

    /// Marks the unit's rows, also those added later, as protected, or takes the mark away.
    void CryptChange(const QString& file, bool crypted);
    void ChangeFileName(const QString& oldName, const QString& newName);

    /// Counts the uses anew, for the two queries below. A passive range counts the elements of its register that the
    /// model's description has, all of them without one.
    void CombineUsedMap(const CXMLHDSetQueryer* hardware);
    /// In the order of the addresses.
    const std::vector<tagElemUse>& GetUsedList(ElemClass elemClass) const;
    const tagElemUse* FindUse(const QString& address) const;

private:
    struct tagPassiveRange
    {
        QString file;
        QString registerName;
        int start = 0;
        quint16 count = 0;
    };

    struct tagContent
    {
        std::vector<CCRTRefItem> rows;
        std::vector<tagPassiveRange> passive;
        std::vector<QString> protectedFiles;
    };

    tagContent m_content;
    /// The last list, that of Other, stays empty.
    std::array<std::vector<tagElemUse>, ElemClassCount + 1> m_usedLists;
    QHash<QString, tagElemUse> m_useByAddress;
};
