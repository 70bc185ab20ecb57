#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace novaprox {

/// The main economic activity of a company in the registry's answer.
struct TAtividade_principalClass {
    QString code;
    QString text;

    QString ToJsonString() const;
    /// Raises Exception when the text is not a JSON object.
    static TAtividade_principalClass FromJsonString(const QString& json);
};

/// One secondary activity.
struct TAtividades_secundariasClass {
    QString code;
    QString text;

    QString ToJsonString() const;
    static TAtividades_secundariasClass FromJsonString(const QString& json);
};

/// One partner or officer: name and qualification.
struct TQsaClass {
    QString nome;
    QString qual;

    QString ToJsonString() const;
    static TQsaClass FromJsonString(const QString& json);
};

/// The answer's "extra" object, carried empty.
struct TExtraClass {
    QString ToJsonString() const;
    static TExtraClass FromJsonString(const QString& json);
};

/// A company as the registry describes it. Every scalar stays text, as the service sends it; the JSON names are the
/// member names, and members that the model does not list are ignored.
struct TPessoaReceita {
    QString abertura;
    std::vector<TAtividade_principalClass> atividade_principal;
    std::vector<TAtividades_secundariasClass> atividades_secundarias;
    QString bairro;
    QString capital_social;
    QString cep;
    QString cnpj;
    QString complemento;
    QString data_situacao;
    QString data_situacao_especial;
    QString efr;
    QString email;
    TExtraClass extra;
    QString fantasia;
    QString logradouro;
    QString motivo_situacao;
    QString municipio;
    QString natureza_juridica;
    QString nome;
    QString numero;
    std::vector<TQsaClass> qsa;
    QString situacao;
    QString situacao_especial;
    QString status;
    QString telefone;
    QString tipo;
    QString uf;
    QString ultima_atualizacao;

    QString ToJsonString() const;
    /// Raises Exception when the text is not a JSON object, or a listed member has the wrong shape.
    static std::unique_ptr<TPessoaReceita> FromJsonString(const QString& json);
};

}  // namespace novaprox
