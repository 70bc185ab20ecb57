#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A product group (table TGRUPO_PRODUTOS), with the tax defaults that its products take.
class TClasseGrupoProduto : public TClassePadrao {
public:
    TClasseGrupoProduto() : TClassePadrao(Info()) {}
    explicit TClasseGrupoProduto(int id);
    /// Each loads the first group of exactly that code or description; a blank text loads nothing.
    static std::unique_ptr<TClasseGrupoProduto> CreateFromCodigo(const QString& codigo);
    static std::unique_ptr<TClasseGrupoProduto> CreateDescricao(const QString& descricao);
    /// Every group as a JSON array of objects keyed by column, each with its IDCLASS.
    static QString Listar();

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int Id = 0;
    QString Codigo;
    QString Descricao;
    int IdST = 0;
    int IdNCM = 0;
    QString CST;
    qint16 CstOrigem = 0;
    QString CstEntrada;
    QString CstPIS;
    QString CstCOFINS;
    QString CstIPI;
    double AliqPIS = 0;
    double AliqCOFINS = 0;
    double PercReducaoICMS = 0;
    int IdGrupoRaiz = 0;
    int IdMarkup = 0;
    QString TipoItem;
    int ControleEspecial = 0;
    int IdLinha = 0;
    qint16 TipoProducao = 0;
    int Cor = 0;
    qint16 VisivelPdv = 0;
    QString CODIGO_ECOMMERCE;
    QString ID_UOOU;
    /// Not stored.
    QString Referencia;
};

class TClasseGrupoProdutoDAO : public TClassePadraoDAO {
public:
    TClasseGrupoProdutoDAO()
        : TClassePadraoDAO(TClasseGrupoProduto::Info(), "TGRUPO_PRODUTOS", "ID", "GEN_GRUPO_PRODUTO") {}
};

}  // namespace novaprox
