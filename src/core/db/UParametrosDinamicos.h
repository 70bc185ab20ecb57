#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/text/DateTime.h"

namespace novaprox {

class EventAlerter;
class TDbUtil;

enum TParametroAmbiente : int { paTodos, paProducao, paHomologacao };
enum TParametroEstado : int { peNaoCarregado, peOk, peTabelaAusente, peFalhaAcesso };

/// Typed settings kept as rows of TPARAM_DINAMICO, each for a tax regime group, an environment and
/// a state. Reads come from a cache that lasts a minute, or until the database announces a change.
class TParametrosDinamicos {
public:
    using Cache = QHash<QString, QString>;

    explicit TParametrosDinamicos(TDbUtil* dbUtil);
    ~TParametrosDinamicos();

    /// The company's regime number; 0 when no company is loaded.
    std::atomic<int> CRT = 0;
    /// The company's state.
    QString UF() const;
    void SetUF(const QString& uf);

    bool Disponivel() const;
    TParametroEstado Estado() const;
    QString UltimoErro() const;

    /// The value of the most specific row, else `padrao`; `uf` overrides the company's state.
    /// Any thread may read, and a database failure never raises.
    bool GetBool(const QString& chave, bool padrao = false, TParametroAmbiente ambiente = paTodos,
                 const QString& uf = {});
    int GetInt(const QString& chave, int padrao = 0, TParametroAmbiente ambiente = paTodos, const QString& uf = {});
    QString GetString(const QString& chave, const QString& padrao = {}, TParametroAmbiente ambiente = paTodos,
                      const QString& uf = {});
    void InvalidarCache();

    /// Inserts or updates a row. Every writer leaves the reason for a false answer in UltimoErro().
    bool SetValor(const QString& chave, const QString& tipo, const QString& valor, const QString& crt = "0",
                  const QString& ambiente = "T", int ativo = 1, const QString& descricao = {},
                  const QString& operador = {}, const QString& uf = {});
    bool SetBool(const QString& chave, bool valor, const QString& crt = "0", const QString& ambiente = "T",
                 const QString& descricao = {}, const QString& operador = {}, const QString& uf = {});
    bool SetInt(const QString& chave, int valor, const QString& crt = "0", const QString& ambiente = "T",
                const QString& descricao = {}, const QString& operador = {}, const QString& uf = {});
    bool SetString(const QString& chave, const QString& valor, const QString& crt = "0", const QString& ambiente = "T",
                   const QString& descricao = {}, const QString& operador = {}, const QString& uf = {});
    /// Removes a row, so that reads fall back to a more general one.
    bool RestaurarPadrao(const QString& chave, const QString& crt = "0", const QString& ambiente = "T",
                         const QString& operador = {}, const QString& uf = {});

    static QString NormalizarUF(const QString& uf);
    static QString MontarChave(const QString& chave, const QString& crt, const QString& ambiente, const QString& uf);
    /// The most specific key of `cache`: regime ranks above environment, environment above state.
    static QString ResolverChaveVencedora(const Cache& cache, const QString& chave, int crt, QChar ambiente,
                                          const QString& uf);
    static QString ResolverPrecedencia(const Cache& cache, const QString& chave, int crt, QChar ambiente,
                                       const QString& uf);
    static bool ChaveValida(const QString& chave);
    static bool TipoValido(const QString& tipo);
    static bool TipoValidoParaValor(const QString& tipo, const QString& valor);
    static bool CRTValido(const QString& crt);
    static bool AmbienteValido(const QString& ambiente);
    static bool UFValida(const QString& uf);

private:
    struct Setting;
    struct RowKey;

    Setting ObterValor(const QString& chave, TParametroAmbiente ambiente, const QString& uf);
    bool CacheExpirado() const;
    void Carregar();
    void DiagnosticarFalha();
    void failLoad(TParametroEstado estado, const QString& erro);
    void LogarEstado(const QString& texto);
    void EventAlerterAlert();

    QString rejection(const RowKey& row, const QString& tipo, const QString& valor) const;
    QVariant findRowId(const RowKey& row) const;
    bool write(const QString& sql, const QVariantList& values, const QString& refusedText,
               const QString& exceptionPrefix);
    bool report(const QString& erro);

    TDbUtil* dbUtil_;
    mutable std::recursive_mutex lock_;
    Cache cache_;
    Cache types_;
    DateTime loadedAt_;
    bool disponivel_ = false;
    QString uf_ = "*";
    TParametroEstado estado_ = peNaoCarregado;
    QString ultimoErro_;
    TParametroEstado loggedState_ = peNaoCarregado;
    QString loggedMessage_;
    std::unique_ptr<EventAlerter> eventAlerter_;
};

}  // namespace novaprox
