#include "catalogue/records/Element.h"

namespace {

constexpr QStringView ClassNames[ElemClassCount] = {u"X", u"Y", u"M", u"LM", u"S",  u"SM", u"T",
                                                    u"C", u"D", u"V", u"Z",  u"SD", u"U"};

} // namespace

QString ElemClassName(ElemClass elemClass)
{
    const int index = int(elemClass);
    const QStringView name = index >= 0 && index < ElemClassCount ? ClassNames[index] : u"OTHER";
    return QString::fromRawData(name.data(), name.size());
}

ElemClass ElemClassFromName(QStringView name)
{
    for (int index = 0; index < ElemClassCount; ++index) {
        if (name.size() == ClassNames[index].size() && name.compare(ClassNames[index], Qt::CaseInsensitive) == 0)
            return ElemClass(index);
    }
    return ElemClass::Other;
}
