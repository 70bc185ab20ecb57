#pragma once

#include <QString>
#include <QVariant>

#include "core/UConst.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

class TClasseMovimentoEstoque;

/// The rows of TMOVIMENTO_ESTOQUE. Saving and loading move the same columns, by a table of its own rather than
/// column attributes; new ids come from GEN_MOVIMENTO_ESTOQUE. Without a valid connection nothing is read or written.
class TDAOMovimentoEstoque : public TClassePadraoDAO {
public:
    TDAOMovimentoEstoque();

    /// Inserts a movement without an id, giving it one, or updates the row of its id. False without a connection;
    /// raises the database's error, and an insert that fails leaves the movement without an id.
    bool Salvar(TClasseMovimentoEstoque& movimento);
    /// Loads the row of that id; changes nothing when there is none.
    void Buscar(TClasseMovimentoEstoque& movimento, const QVariant& valor);
    /// The generic loads reach a movement by its id alone; any other column, several values, a dataset or another
    /// class raises.
    using TClassePadraoDAO::Buscar;
    void Buscar(const QVariantList& valores, TClassePadrao& model, const QStringList& keyFields, DataSet* dataSet,
                bool keyFieldFixo) override;
    /// Movements are never deleted: does nothing.
    void Excluir(TClasseMovimentoEstoque& movimento);

    /// The id of the latest movement of a document line, of that kind unless ME_NULO and the other kinds without a
    /// code of their own; 0 when there is none or the kind of document has no line column.
    int BuscarUltimo(TTipoDocumento tipoDoc, int idDoc, TTipoMovEstoque tipoMov);
    /// "number/series" of a pre-sale line's document, the number of a delivery list line's list; else empty.
    QString BuscarNrDocumento(TTipoDocumento tipoDoc, int idDoc);
    /// The id of the movement that the platform knows by that id; 0 when there is none.
    int BuscarID_MovimentoMaga(int idMaga);
};

}  // namespace novaprox
