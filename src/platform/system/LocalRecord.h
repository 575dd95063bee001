// A small named record that outlives the run, as a JSON file in the configuration folder.
#pragma once

#include "platform/system/Result.h"

#include <QJsonObject>

namespace tavelo {

class LocalRecord {
public:
    explicit LocalRecord(const QString& name);

    /// Empty where the record is missing or damaged.
    QJsonObject read() const;
    /// A damaged record is first moved to "<name>.json.damaged-1", or the next free number.
    Status write(const QJsonObject& values) const;

private:
    QString _path;
};

} // namespace tavelo
