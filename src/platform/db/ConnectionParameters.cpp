/*
 * Keeps the settings in a list searched front to back; reading and changing share one
 * case-insensitive lookup, so a name is held at most once, under the spelling that came first.
 */
#include "platform/db/ConnectionParameters.h"

namespace novaprox {

// Going through set() lets a repeated name replace the earlier value: Port=3050 followed by
// port=3051 leaves the single entry Port=3051.
ConnectionParameters::ConnectionParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        set(entry.first, entry.second);
}

qsizetype ConnectionParameters::indexOf(const QString& name) const {
    for (qsizetype index = 0; index < entries_.size(); ++index) {
        if (entries_[index].first.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString ConnectionParameters::value(const QString& name) const {
    const qsizetype index = indexOf(name);
    return index < 0 ? QString() : entries_[index].second;
}

bool ConnectionParameters::isOn(const QString& name) const {
    const QString text = value(name).trimmed();
    return text.compare("Yes", Qt::CaseInsensitive) == 0 || text.compare("True", Qt::CaseInsensitive) == 0;
}

void ConnectionParameters::set(const QString& name, const QString& value) {
    const qsizetype index = indexOf(name);
    // Removal on empty keeps absent and empty the same to value(), so no entry holds an empty
    // value.
    if (value.isEmpty()) {
        if (index >= 0)
            entries_.removeAt(index);
    } else if (index >= 0) {
        entries_[index].second = value;
    } else {
        entries_.append({name, value});
    }
}

QStringList ConnectionParameters::lines() const {
    QStringList result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_)
        result.append(entry.first + '=' + entry.second);
    return result;
}

}  // namespace novaprox
