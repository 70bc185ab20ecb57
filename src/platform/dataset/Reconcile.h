#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace novaprox {

class Field;

enum class UpdateKind { Modify, Insert, Delete };

/// What to do with a change that the database refused.
enum class ReconcileAction {
    /// Keep the change for a later attempt.
    Skip,
    /// Keep this change and those after it, and ask no more.
    Abort,
    /// Keep the change, laid over the row as it now is in the database. That row is found by the fields marked as
    /// the key, or else by the table's primary key; without either the change is kept as it is.
    Merge,
    /// Keep the change, with the new values that the handler wrote.
    Correct,
    /// Undo the change.
    Cancel,
    /// Undo the change and take the row as it now is in the database, found as for Merge; a row that is gone there
    /// goes here too. Without a key the change is only undone.
    Refresh,
};

/// A change that the database refused.
struct ReconcileError {
    struct FieldValues {
        const Field* field = nullptr;
        /// What the change tried to write; absent for a field that it leaves alone. A correction is written here.
        std::optional<QVariant> newValue;
        /// What was read; absent for an insert.
        std::optional<QVariant> oldValue;
        /// What the database holds now; absent unless it differs from what was read.
        std::optional<QVariant> currentValue;
    };

    QString message;
    /// The table that was being written.
    QString context;
    /// One entry for each data field, in field order.
    std::vector<FieldValues> fields;
};

}  // namespace novaprox
