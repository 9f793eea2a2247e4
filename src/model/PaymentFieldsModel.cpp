/*
 * Parses the text once and lets the generic list builder make one record per array element, a null
 * element included.
 */
#include "model/PaymentFieldsModel.h"

namespace model {

QList<std::shared_ptr<PaymentFieldsModel>> PaymentFieldsModel::fromPostField(const QString& postField)
{
    if (postField.isEmpty())
        return {};
    const auto decoded = json::parse(postField.toUtf8());
    return decoded ? RecordList<PaymentFieldsModel>::build(&*decoded) : QList<std::shared_ptr<PaymentFieldsModel>>();
}

} // namespace model
