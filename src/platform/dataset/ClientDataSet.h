#pragma once

#include <memory>
#include <vector>

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Query.h"
#include "platform/dataset/Reconcile.h"

namespace novaprox {

/// Stands between a client dataset and the query that its rows come from.
struct Provider {
    QString name;
    std::unique_ptr<Query> query;
};

/// A dataset that logs its changes, so that they can be undone or written together. Its rows come from a provider,
/// from a file or, with neither, from whoever appends them.
class ClientDataSet : public DataSet {
public:
    ClientDataSet();
    ~ClientDataSet() override;

    std::optional<Provider> provider;
    /// Without a provider: an XML file that is read on opening, when it exists, and written on closing, all at once or
    /// not at all. Its values go to the fields of the same names; a dataset without fields takes the file's.
    QString fileName;
    /// Decides about each change that the database refused. Without a handler the change is skipped.
    std::function<void(ClientDataSet&, ReconcileError&, UpdateKind, ReconcileAction&)> onReconcileError;

    /// The parameters of the provider's query.
    bool hasParam(const QString& paramName) const;
    void setParam(const QString& paramName, const QVariant& value);

    /// How many rows have a change that is not applied yet.
    int changeCount() const { return static_cast<int>(changes_.size()); }
    /// Undoes those changes.
    void cancelUpdates();
    /// Writes the changes in one transaction and returns how many were refused. More than `maxErrors` (-1 for no limit)
    /// roll it back, unless it is the caller's own. Each refusal is then reconciled; nothing is tried a second time.
    int applyUpdates(int maxErrors = 0);

    /// The fields marked as the key; with none marked and rows from a provider, the key that its query would give them.
    QStringList keyFieldNames() const override;

protected:
    std::optional<ResultSet> fetch() override;
    void write(Bookmark record, const Row& before, Row& after) override;
    const Row* originalRow(Bookmark record) const override;
    void rowsDiscarded() override;
    void aboutToClose() override;

private:
    /// All that happened to one row since it was read. `before` is empty for an insert, `after` for a delete.
    struct Change {
        Row before;
        Row after;
        int sequence = 0;
    };
    struct Refusal;

    Query& requireQuery() const;
    std::vector<Bookmark> changedRecords() const;
    /// Offers a refused change to the handler and does what it decides; false stops the reconciling.
    bool reconcile(const Refusal& refusal);
    /// The row as the database holds it now, by the key the change was read with (its new values for an insert);
    /// nothing when it cannot be read, or when `keyed` says it is gone.
    std::optional<Row> readCurrentRow(Query& query, const std::vector<int>& columns, const Change& change,
                                      UpdateKind kind, bool& keyed);
    /// What the handler is shown: for each data field the value written, the value read and the value held now.
    ReconcileError describeRefusal(const QString& message, const QString& context, const Change& change,
                                   UpdateKind kind, const std::optional<Row>& current) const;
    /// Takes the database's row as the one read, keeping the values that a modification wrote.
    void mergeCurrentRow(Bookmark record, Change& change, const Row& current, UpdateKind kind,
                         const ReconcileError& error);
    /// Writes the handler's corrections into the change and its row.
    void applyCorrections(Bookmark record, Change& change, const ReconcileError& error);

    std::map<Bookmark, Change> changes_;
    int nextSequence_ = 0;
};

}  // namespace novaprox
