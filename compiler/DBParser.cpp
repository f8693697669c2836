#include "compiler/DBParser.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/MessageCodes.h"
#include "compiler/verify/DataLine.h"
#include "datamodel/core/DataCenter.h"

bool CDBParser::ExecuteVerify(const QString& line, tagCompileResult& result, VerifyMode /*mode*/)
{
    result = {};
    const CXMLHDSetQueryer* const hardware = m_dataCenter.GetHDQueryer();
    if (!hardware) {
        result.Errors.push_back({MessageCode::NoModel});
        return false;
    }

    const tagDataLine data = SplitDataLine(line);
    result.Comment = data.Comment;
    // Only a compile knows what a line without an address continues, so such a line gets the most room.
    const tagDataAddress address = data.Address.value_or(tagDataAddress{0, true});
    result.Errors = CheckDataValues(data.Values, address, hardware->GetAddressLimitByName(u"D").Last);
    if (!result.Errors.empty())
        return false;

    result.Operands = data.Values;
    if (data.Address)
        result.Operands.prepend(data.Address->Text());
    result.SymbolOperands = result.Operands;
    if (result.Operands.isEmpty() && !data.Comment.isEmpty())
        result.Kind = ElemKind::Comment;
    return true;
}
