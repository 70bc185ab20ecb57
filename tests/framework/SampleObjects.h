#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UListaPadrao.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// A detail row whose keys come from TSEQUENCIAL.
class TClasseAmostraItem : public TClassePadrao {
public:
    TClasseAmostraItem() : TClassePadrao(Info()) {}

    static const ClassInfo& Info() {
        using C = TClasseAmostraItem;
        static const ClassInfo info = describe<C>("TClasseAmostraItem", &TClassePadrao::Info())
                                          .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
                                          .field("IdAmostra", &C::IdAmostra, TAtributo("ID_AMOSTRA"))
                                          .field("Descricao", &C::Descricao, TAtributo("DESCRICAO", "Descrição"))
                                          .field("Valor", &C::Valor, TAtributo("VALOR"));
        return info;
    }
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override {
        return std::make_shared<TClassePadraoDAO>(Info(), "TAMOSTRA_OBJ_ITEM");
    }

    int Id = 0;
    int IdAmostra = 0;
    QString Descricao;
    double Valor = 0;
};

/// A master row with a property of every kind that the framework maps.
class TClasseAmostra : public TClassePadrao {
public:
    TClasseAmostra() : TClassePadrao(Info()) {
        Itens.PropriedadeMestre = "Id";
        Itens.PropriedadeDetalhe = "IdAmostra";
    }

    static const ClassInfo& Info() {
        using C = TClasseAmostra;
        static const ClassInfo info =
            describe<C>("TClasseAmostra", &TClassePadrao::Info())
                .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
                .field("Nome", &C::Nome, TAtributo("NOME", "Nome da amostra"), TValidacaoVazio())
                .field("IdGrupo", &C::IdGrupo, TAtributo("ID_GRUPO"))
                .field("Quantidade", &C::Quantidade, TAtributo("QUANTIDADE"))
                .field("Contador", &C::Contador, TAtributo("CONTADOR"))
                .field("Preco", &C::Preco, TAtributo("PRECO"), TAtributoJson("preco"))
                .field("Ativo", &C::Ativo, TAtributo("ATIVO"))
                .field("Situacao", &C::Situacao, TAtributo("SITUACAO"))
                .field("DataHora", &C::DataHora, TAtributo("DATA_HORA"))
                .field("Hora", &C::Hora, TAtributo("HORA"))
                .field("Obs", &C::Obs, TAtributo("OBS"))
                .field("Foto", &C::Foto, TAtributo("FOTO"))
                .field("Anotacao", &C::Anotacao)
                .object("Itens", &C::Itens);
        return info;
    }
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override {
        return std::make_shared<TClassePadraoDAO>(Info(), "TAMOSTRA_OBJ", "ID", "GEN_AMOSTRA_OBJ");
    }
    void AfterSalvar() override { ++salvos; }

    int Id = 0;
    QString Nome;
    int IdGrupo = 0;
    int Quantidade = 0;
    qint64 Contador = 0;
    double Preco = 0;
    bool Ativo = false;
    TLogico Situacao = tlNao;
    DateTime DataHora;
    DateTime Hora;
    QString Obs;
    QByteArray Foto;
    /// Not mapped.
    QString Anotacao;
    TListaPadrao<TClasseAmostraItem> Itens{this};
    int salvos = 0;
};

/// Counts the notifications it receives.
class ContadorNotificacoes : public IObserver {
public:
    void ReceberNotificacao(IObservable* source) override {
        ++vezes;
        ultima = source;
    }
    int vezes = 0;
    IObservable* ultima = nullptr;
};

}  // namespace novaprox
