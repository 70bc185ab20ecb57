/*
 * Resolves typed settings from a database table through an in-memory cache, and writes rows back.
 * A read takes the lock, reloads the rows when the cache is stale or the last load failed, then
 * picks the most specific key; the typed getter falls back to the caller's default. Writers
 * normalise and check the row, run their SQL without taking the lock, and drop the cache on
 * success so that the next read reloads.
 */
#include "core/db/UParametrosDinamicos.h"

#include <array>

#include "core/Log.h"
#include "core/db/UDbUtil.h"
#include "platform/db/Connection.h"
#include "platform/db/EventAlerter.h"
#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {

// Text of the winning row and its type letter. Both are empty when no row wins or the table cannot
// be read, which the getters turn into the default.
struct TParametrosDinamicos::Setting {
    QString valor;
    QString tipo;
};

/// What identifies a row for writing, already normalised.
struct TParametrosDinamicos::RowKey {
    /// Trimmed; a blank environment is "T", for all of them.
    static RowKey of(const QString& chave, const QString& crt, const QString& ambiente, const QString& uf) {
        // Blank parts get the same defaults that the SQL gives to null, 'T' for the environment
        // and '*' for the state, so that a row and its key compare equal. For example, " p" gives
        // "P". The regime has no default: a blank one is refused later by CRTValido.
        const QString ambienteTrimmed = ambiente.trimmed().toUpper();
        return {chave.trimmed(), crt.trimmed(), ambienteTrimmed.isEmpty() ? "T" : ambienteTrimmed, NormalizarUF(uf)};
    }

    QString chave;
    QString crt;
    QString ambiente;
    QString uf;
};

namespace {

constexpr const char* kChangedEvent = "PARAM_DINAMICO_CHANGED";
constexpr int kCacheSeconds = 60;

// Both ends of the validity period are included, and a null end is open. The dates are tested at
// load time, so a row that starts or ends overnight is noticed at the next reload. The leading
// space separates this text from the column list before it.
constexpr const char* kActiveRows =
    " FROM TPARAM_DINAMICO WHERE COALESCE(ATIVO, 1) = 1 AND (DT_INI_VIGENCIA IS NULL OR "
    "DT_INI_VIGENCIA <= CURRENT_DATE) AND (DT_FIM_VIGENCIA IS NULL OR DT_FIM_VIGENCIA "
    ">= CURRENT_DATE)";

QString AmbienteToStr(TParametroAmbiente ambiente) {
    switch (ambiente) {
        case paProducao: return "P";
        case paHomologacao: return "H";
        default: return "T";
    }
}

QString EstadoToStr(TParametroEstado estado) {
    switch (estado) {
        case peOk: return "ok";
        case peTabelaAusente: return "tabela ausente";
        case peFalhaAcesso: return "falha de acesso";
        default: return "nao carregado";
    }
}

// Words in neither list give the default, not false: "X" with a default of true reads as true.
bool TextoParaBool(const QString& valor, bool padrao) {
    const QString text = valor.trimmed().toUpper();
    if (text == "1" || text == "S" || text == "SIM" || text == "T" || text == "TRUE")
        return true;
    if (text == "0" || text == "N" || text == "NAO" || text == "F" || text == "FALSE")
        return false;
    return padrao;
}

QString normalisedKind(const QString& tipo) {
    return tipo.trimmed().toUpper();
}

/// The regime group of a regime number: the Simples group, the normal regime, or every regime.
QString regimeGroup(int crt) {
    // Regimes 2 and 6 read the rows stored under "1", and 4 those under "3". Any other number
    // finds only the rows meant for every regime.
    switch (crt) {
        case 1:
        case 2:
        case 6: return "1";
        case 3:
        case 4: return "3";
        default: return "0";
    }
}

}  // namespace

TParametrosDinamicos::TParametrosDinamicos(TDbUtil* dbUtil) : dbUtil_(dbUtil) {
    if (!dbUtil_ || !dbUtil_->Conexao || !dbUtil_->Conexao->isConnected())
        return;
    try {
        eventAlerter_ = std::make_unique<EventAlerter>(
            *dbUtil_->Conexao, QStringList{kChangedEvent},
            [this](const QString&, const QVariant&) { EventAlerterAlert(); }, EventAlerter::Delivery::MainThread);
    } catch (const std::exception&) {
        // Without the alerter the cache only expires by time.
        eventAlerter_.reset();
    }
}

// Defined here because the header only forward-declares EventAlerter, and unique_ptr needs the
// full type to delete it. The alerter is the last member declared, so it is destroyed first, while
// the lock and the cache that its callback uses still exist.
TParametrosDinamicos::~TParametrosDinamicos() = default;

QString TParametrosDinamicos::UF() const {
    const std::lock_guard guard(lock_);
    return uf_;
}

void TParametrosDinamicos::SetUF(const QString& uf) {
    const std::lock_guard guard(lock_);
    uf_ = uf;
}

bool TParametrosDinamicos::Disponivel() const {
    const std::lock_guard guard(lock_);
    return disponivel_;
}

TParametroEstado TParametrosDinamicos::Estado() const {
    const std::lock_guard guard(lock_);
    return estado_;
}

QString TParametrosDinamicos::UltimoErro() const {
    const std::lock_guard guard(lock_);
    return ultimoErro_;
}

bool TParametrosDinamicos::GetBool(const QString& chave, bool padrao, TParametroAmbiente ambiente, const QString& uf) {
    const Setting setting = ObterValor(chave, ambiente, uf);
    // An empty value in the winning row also gives the default; the search does not go on to a
    // more general row.
    if (setting.valor.isEmpty())
        return padrao;
    if (!setting.tipo.isEmpty() && normalisedKind(setting.tipo) != "B")
        return padrao;
    return TextoParaBool(setting.valor, padrao);
}

int TParametrosDinamicos::GetInt(const QString& chave, int padrao, TParametroAmbiente ambiente, const QString& uf) {
    const Setting setting = ObterValor(chave, ambiente, uf);
    const QString valor = setting.valor.trimmed();
    if (valor.isEmpty())
        return padrao;
    if (const QString tipo = normalisedKind(setting.tipo); !tipo.isEmpty() && tipo != "I" && tipo != "N")
        return padrao;
    return parseInt(valor).value_or(padrao);
}

QString TParametrosDinamicos::GetString(const QString& chave, const QString& padrao, TParametroAmbiente ambiente,
                                        const QString& uf) {
    const Setting setting = ObterValor(chave, ambiente, uf);
    if (setting.valor.isEmpty())
        return padrao;
    static const QStringList kReadable{"S", "B", "I", "N", "D"};
    if (const QString tipo = normalisedKind(setting.tipo); !tipo.isEmpty() && !kReadable.contains(tipo))
        return padrao;
    return setting.valor;
}

// The empty loadedAt_ is what makes the next read reload, as disponivel_ is left alone. Clearing
// only the maps would make every setting look absent until the cache expired.
void TParametrosDinamicos::InvalidarCache() {
    const std::lock_guard guard(lock_);
    cache_.clear();
    types_.clear();
    loadedAt_ = {};
}

TParametrosDinamicos::Setting TParametrosDinamicos::ObterValor(const QString& chave, TParametroAmbiente ambiente,
                                                               const QString& uf) {
    if (isBlank(chave))
        return {};
    const QString letter = AmbienteToStr(ambiente);
    // Held from the expiry check through the reload to the lookup, so no reader sees a half-filled
    // cache. Other readers wait while a load runs.
    const std::lock_guard guard(lock_);
    const QString state = NormalizarUF(isBlank(uf) ? uf_ : uf);
    // A failed load leaves disponivel_ false, so each later read tries the database again without
    // waiting out the 60 seconds.
    if (!disponivel_ || CacheExpirado())
        Carregar();
    if (!disponivel_)
        return {};
    const QString key = ResolverChaveVencedora(cache_, chave, CRT, letter.at(0), state);
    if (key.isEmpty())
        return {};
    return {cache_.value(key), types_.value(key)};
}

// A load 59 seconds old is still used, one of 60 is not. An empty loadedAt_ means never loaded,
// invalidated or failed.
bool TParametrosDinamicos::CacheExpirado() const {
    return loadedAt_.isEmpty() || secondsBetween(loadedAt_, now()) >= kCacheSeconds;
}

// Runs with lock_ held by ObterValor. disponivel_ stays false until the last row has been read, so
// a load that breaks off is never served in part.
void TParametrosDinamicos::Carregar() {
    cache_.clear();
    types_.clear();
    disponivel_ = false;
    if (!dbUtil_) {
        failLoad(peFalhaAcesso, "TDbUtil nao informado");
        LogarEstado(ultimoErro_);
        return;
    }
    bool hasStateColumn = false;
    try {
        // Asks the catalogue whether the UF column exists, since naming a missing column would
        // make the main query fail. If the probe itself fails, the load goes on as if there were
        // no such column.
        const std::unique_ptr<Query> probe = dbUtil_->GetQuery(
            "SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'TPARAM_DINAMICO' "
            "AND TRIM(RDB$FIELD_NAME) = 'UF' ROWS 1",
            true);
        hasStateColumn = probe && !probe->isEmpty();
    } catch (const std::exception&) {
        hasStateColumn = false;
    }
    // Either form fills the fourth position, so the field indexes below hold in both cases.
    // Without the column, each row counts for all states.
    const QString stateColumn = hasStateColumn ? "COALESCE(NULLIF(TRIM(UF), ''), '*')" : "'*'";
    std::unique_ptr<Query> query;
    try {
        query = dbUtil_->GetQuery("SELECT CHAVE, CRT, AMBIENTE, " + stateColumn + ", VALOR, TIPO" + kActiveRows, true);
    } catch (const std::exception&) {
        query.reset();
    }
    if (!query) {
        DiagnosticarFalha();
        loadedAt_ = {};
        return;
    }
    try {
        for (query->first(); !query->eof(); query->next()) {
            const QString key = MontarChave(query->field(0).asString(), query->field(1).asString(),
                                            query->field(2).asString(), query->field(3).asString());
            // Both maps are filled together under one key. Insert replaces, so of two rows that
            // give the same key, the later one read supplies both value and type.
            cache_.insert(key, query->field(4).asString());
            types_.insert(key, query->field(5).asString());
        }
    } catch (const std::exception& error) {
        cache_.clear();
        types_.clear();
        failLoad(peFalhaAcesso, messageOf(error));
        LogarEstado("excecao ao ler TPARAM_DINAMICO: " + messageOf(error));
        return;
    }
    loadedAt_ = now();
    disponivel_ = true;
    estado_ = peOk;
    ultimoErro_.clear();
    // The next failure is logged again.
    loggedState_ = peNaoCarregado;
    loggedMessage_.clear();
}

void TParametrosDinamicos::failLoad(TParametroEstado estado, const QString& erro) {
    disponivel_ = false;
    estado_ = estado;
    ultimoErro_ = erro;
    loadedAt_ = {};
}

// Tells failures apart through the system catalogue: no answer means trouble with access, an empty
// answer a missing table, and a row that the table exists but could not be queried. Carregar has
// already ruled out a null dbUtil_.
void TParametrosDinamicos::DiagnosticarFalha() {
    disponivel_ = false;
    cache_.clear();
    types_.clear();
    std::unique_ptr<Query> query;
    try {
        query = dbUtil_->GetQuery(
            "SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = 'TPARAM_DINAMICO' ROWS 1", true);
    } catch (const std::exception&) {
        query.reset();
    }
    if (!query)
        failLoad(peFalhaAcesso, "sem conexao ou sem permissao de leitura no dicionario do banco");
    else if (query->isEmpty())
        failLoad(peTabelaAusente, "tabela TPARAM_DINAMICO nao existe nesta base");
    else
        failLoad(peFalhaAcesso,
                 "TPARAM_DINAMICO existe, mas a consulta falhou (verifique permissao SELECT e a "
                 "estrutura da tabela)");
    LogarEstado(ultimoErro_);
}

void TParametrosDinamicos::LogarEstado(const QString& texto) {
    // Failed loads are repeated on each read, so the same state and text are logged once. A change
    // of either, or a successful load in between, lets the next entry through. The state must be
    // set by failLoad before this is called.
    if (estado_ == loggedState_ && texto == loggedMessage_)
        return;
    loggedState_ = estado_;
    loggedMessage_ = texto;
    logDatabaseEvent("TPARAM_DINAMICO (" + EstadoToStr(estado_) + "): " + texto + " | CRT " + QString::number(CRT));
}

void TParametrosDinamicos::EventAlerterAlert() {
    InvalidarCache();
}

// Updates the row with the same key, regime, environment and state, or inserts one if there is
// none. The type is stored trimmed and in upper case, the value as given.
bool TParametrosDinamicos::SetValor(const QString& chave, const QString& tipo, const QString& valor, const QString& crt,
                                    const QString& ambiente, int ativo, const QString& descricao,
                                    const QString& operador, const QString& uf) {
    report({});
    if (!dbUtil_)
        return report("TDbUtil nao informado");
    const RowKey row = RowKey::of(chave, crt, ambiente, uf);
    const QString kind = normalisedKind(tipo);
    if (const QString refused = rejection(row, kind, valor); !refused.isEmpty())
        return report(refused);
    // The search ignores ATIVO and the validity dates, so a row that readers do not see is
    // updated, not duplicated.
    const QVariant id = findRowId(row);
    if (!isNull(id)) {
        return write(
            "UPDATE TPARAM_DINAMICO SET CHAVE = :P0, TIPO = :P1, VALOR = :P2, CRT = :P3, AMBIENTE = :P4, UF = "
            ":P5, ATIVO = :P6, DESCRICAO = :P7, DT_HR_ATUALIZACAO = CURRENT_TIMESTAMP, OPERADOR = :P8 WHERE ID "
            "= :P9",
            {row.chave, kind, valor, row.crt, row.ambiente, row.uf, ativo, descricao, operador, id},
            "falha ao atualizar TPARAM_DINAMICO", "excecao ao gravar TPARAM_DINAMICO: ");
    }
    return write(
        "INSERT INTO TPARAM_DINAMICO (CHAVE, TIPO, VALOR, CRT, AMBIENTE, UF, ATIVO, DESCRICAO, MODULO, FONTE, "
        "VERSAO, DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR) VALUES (:P0, :P1, :P2, :P3, :P4, :P5, :P6, :P7, "
        "'PARAM', 'API', '1.0', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, :P8)",
        {row.chave, kind, valor, row.crt, row.ambiente, row.uf, ativo, descricao, operador},
        "falha ao inserir TPARAM_DINAMICO", "excecao ao gravar TPARAM_DINAMICO: ");
}

bool TParametrosDinamicos::SetBool(const QString& chave, bool valor, const QString& crt, const QString& ambiente,
                                   const QString& descricao, const QString& operador, const QString& uf) {
    return SetValor(chave, "B", valor ? "1" : "0", crt, ambiente, 1, descricao, operador, uf);
}

bool TParametrosDinamicos::SetInt(const QString& chave, int valor, const QString& crt, const QString& ambiente,
                                  const QString& descricao, const QString& operador, const QString& uf) {
    return SetValor(chave, "I", QString::number(valor), crt, ambiente, 1, descricao, operador, uf);
}

bool TParametrosDinamicos::SetString(const QString& chave, const QString& valor, const QString& crt,
                                     const QString& ambiente, const QString& descricao, const QString& operador,
                                     const QString& uf) {
    return SetValor(chave, "S", valor, crt, ambiente, 1, descricao, operador, uf);
}

bool TParametrosDinamicos::RestaurarPadrao(const QString& chave, const QString& crt, const QString& ambiente,
                                           const QString&, const QString& uf) {
    report({});
    if (!dbUtil_)
        return report("TDbUtil nao informado");
    const RowKey row = RowKey::of(chave, crt, ambiente, uf);
    // An empty type and value pass their checks, so only the row's identity is judged.
    if (const QString refused = rejection(row, {}, {}); !refused.isEmpty())
        return report(refused);
    // A null environment is matched as 'T' and a null or blank state as '*', in line with
    // RowKey::of.
    return write(
        "DELETE FROM TPARAM_DINAMICO WHERE CHAVE = :P0 AND CRT = :P1 AND COALESCE(AMBIENTE,'T') = :P2 AND "
        "COALESCE(NULLIF(TRIM(UF),''),'*') = :P3",
        {row.chave, row.crt, row.ambiente, row.uf}, "falha ao restaurar padrao", "excecao ao restaurar padrao: ");
}

// Returns the first reason to refuse, or an empty text. The type is tested before the value, so
// the value check meets only known types.
QString TParametrosDinamicos::rejection(const RowKey& row, const QString& tipo, const QString& valor) const {
    if (!ChaveValida(row.chave))
        return "chave invalida";
    if (!TipoValido(tipo))
        return "tipo invalido (use B/I/N/D/S ou vazio)";
    if (!CRTValido(row.crt))
        return "CRT invalido (use 0/1/3)";
    if (!AmbienteValido(row.ambiente))
        return "ambiente invalido (use T/P/H)";
    if (!UFValida(row.uf))
        return "UF invalida (use * para todas ou sigla UF)";
    if (!TipoValidoParaValor(tipo, valor))
        return "valor incompativel com o tipo " + tipo;
    return {};
}

QVariant TParametrosDinamicos::findRowId(const RowKey& row) const {
    std::unique_ptr<Query> query = dbUtil_->GetQuery(
        "SELECT ID FROM TPARAM_DINAMICO WHERE CHAVE = :PE_CHAVE AND CRT = :PE_CRT AND "
        "COALESCE(AMBIENTE,'T') = :PE_AMB AND COALESCE(NULLIF(TRIM(UF),''),'*') = :PE_UF");
    if (!query)
        return {};
    query->setParam("PE_CHAVE", row.chave);
    query->setParam("PE_CRT", row.crt);
    query->setParam("PE_AMB", row.ambiente);
    query->setParam("PE_UF", row.uf);
    query->open();
    return query->isEmpty() ? QVariant() : query->field("ID").value();
}

// A false return and an exception both end as a false answer with a reason. The cache is dropped
// only once the statement has succeeded, so a refused write costs no reload.
bool TParametrosDinamicos::write(const QString& sql, const QVariantList& values, const QString& refusedText,
                                 const QString& exceptionPrefix) {
    try {
        if (!dbUtil_->ExecSQLParam(sql, values))
            return report(refusedText);
    } catch (const std::exception& error) {
        return report(exceptionPrefix + messageOf(error));
    }
    InvalidarCache();
    return true;
}

// Returns false so that callers can store the reason and leave in one statement; an empty text
// clears the previous reason. Loads write the same field, so a later load can replace or clear it.
bool TParametrosDinamicos::report(const QString& erro) {
    const std::lock_guard guard(lock_);
    ultimoErro_ = erro;
    return false;
}

QString TParametrosDinamicos::NormalizarUF(const QString& uf) {
    const QString state = uf.trimmed().toUpper();
    return state.isEmpty() ? "*" : state;
}

// For example, " abc ", "1", "P" and "sp" give "1|P|SP|ABC". Loading and lookup both build their
// keys here, so the letter case of the name and the state does not matter to a read. Regime and
// environment are taken as they are.
QString TParametrosDinamicos::MontarChave(const QString& chave, const QString& crt, const QString& ambiente,
                                          const QString& uf) {
    return crt + '|' + ambiente + '|' + NormalizarUF(uf) + '|' + chave.trimmed().toUpper();
}

QString TParametrosDinamicos::ResolverChaveVencedora(const Cache& cache, const QString& chave, int crt, QChar ambiente,
                                                     const QString& uf) {
    if (isBlank(chave))
        return {};
    const QString group = regimeGroup(crt);
    const QString environment(ambiente);
    const QString state = NormalizarUF(uf);
    // From the most specific row to the most general: the regime group ranks above the environment, the environment
    // above the state. A step that would repeat an earlier key is left out.
    struct Step {
        QString group;
        QString environment;
        QString state;
    };
    // With regime 2, 'P' and "SP", the keys begin with 1|P|SP, 1|P|*, 1|T|SP and 1|T|*, then the
    // same four with 0 in front. A 1|T|* row therefore wins over a 0|P|SP row.
    const std::array<Step, 8> steps{{
        {group, environment, state},
        {group, environment, "*"},
        {group, "T", state},
        {group, "T", "*"},
        {"0", environment, state},
        {"0", environment, "*"},
        {"0", "T", state},
        {"0", "T", "*"},
    }};
    // Regime 0, 'T' and "*" turn all eight steps into the same key, so the cache is searched once.
    QStringList tried;
    for (const Step& step : steps) {
        const QString key = MontarChave(chave, step.group, step.environment, step.state);
        if (tried.contains(key))
            continue;
        tried << key;
        if (cache.contains(key))
            return key;
    }
    return {};
}

// An empty result means either that no row wins or that the winning row holds an empty value.
QString TParametrosDinamicos::ResolverPrecedencia(const Cache& cache, const QString& chave, int crt, QChar ambiente,
                                                  const QString& uf) {
    const QString key = ResolverChaveVencedora(cache, chave, crt, ambiente, uf);
    return key.isEmpty() ? QString() : cache.value(key);
}

bool TParametrosDinamicos::ChaveValida(const QString& chave) {
    const qsizetype length = chave.trimmed().size();
    return length >= 1 && length <= 100;
}

bool TParametrosDinamicos::TipoValido(const QString& tipo) {
    static const QStringList kKinds{"", "B", "I", "N", "D", "S"};
    return kKinds.contains(normalisedKind(tipo));
}

// An untyped value may be anything, and a blank value fits every known type.
bool TParametrosDinamicos::TipoValidoParaValor(const QString& tipo, const QString& valor) {
    const QString kind = normalisedKind(tipo);
    const QString value = valor.trimmed();
    if (kind.isEmpty())
        return true;
    if (!TipoValido(kind))
        return false;
    if (value.isEmpty())
        return true;
    if (kind == "B") {
        static const QStringList kWords{"0", "1", "S", "N", "SIM", "NAO", "TRUE", "FALSE", "T", "F"};
        return kWords.contains(value.toUpper());
    }
    if (kind == "D")
        return parseDate(value).has_value();
    if (kind == "I")
        return parseInt(value).has_value();
    if (kind == "N") {
        // Tried as written, then with either decimal separator: "1,5" is also tried as "1.5", and
        // "1.5" as "1,5".
        return parseFloat(value) || parseFloat(QString(value).replace(u',', u'.')) ||
               parseFloat(QString(value).replace(u'.', u','));
    }
    return true;
}

// Takes stored group numbers, not company regimes: 2, 4 and 6 are refused, because lookups turn
// them into 1 or 3 and would never find such a row.
bool TParametrosDinamicos::CRTValido(const QString& crt) {
    const QString text = crt.trimmed();
    return text == "0" || text == "1" || text == "3";
}

bool TParametrosDinamicos::AmbienteValido(const QString& ambiente) {
    const QString text = ambiente.trimmed().toUpper();
    return text == "T" || text == "P" || text == "H";
}

// A blank state passes, because it normalises to "*", and so does lower case such as "sp".
bool TParametrosDinamicos::UFValida(const QString& uf) {
    static const QStringList kStates{"*",  "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                     "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ",
                                     "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return kStates.contains(NormalizarUF(uf));
}

}  // namespace novaprox
