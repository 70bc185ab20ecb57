#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include "core/UConst.h"
#include "framework/UClassesMVC.h"
#include "framework/UInterfacesMVC.h"
#include "platform/reflection/ClassInfo.h"

namespace novaprox {

class DataSet;
class TClassePadraoDAO;
class TClassePadraoExportar;
class TClassePadraoImportar;
class TClassePadraoLog;
class TListaPadraoBase;

/// The base of every business object. A business class describes its properties once (see ClassInfo), passes that
/// descriptor up to this constructor, and returns its data-access object from GetInstanceDAO; loading, saving,
/// validation, notification and export then work from the descriptor. Whoever makes an object owns it.
class TClassePadrao : public Reflected, public IObservable {
public:
    /// Gives the object a new identifier, takes its rules from the descriptor's attributes and starts in OpVisualizar.
    explicit TClassePadrao(const ClassInfo& tipoClasse);
    ~TClassePadrao() override;
    TClassePadrao(const TClassePadrao&) = delete;
    TClassePadrao& operator=(const TClassePadrao&) = delete;

    /// The base's own property: IDCLASS, exported under that JSON key.
    static const ClassInfo& Info();

    /// Identifies the object inside lists and datasets: a GUID with braces and upper-case digits.
    QString IDCLASS;
    /// Controls that show this object's properties; not owned.
    std::vector<IControleVinculado*> Componentes;
    /// The master object when this one is a detail row; not owned.
    TClassePadrao* Mestre = nullptr;
    /// The row state inside a list, by which the list's save decides.
    TOperacaoDetalhe OperacaoDetalhe = opdNenhum;
    /// Neither deleted nor cancelled in its list: a row that totals and exports count.
    bool isLive() const { return OperacaoDetalhe != opdExcluido && OperacaoDetalhe != opdCancelado; }
    /// True until a row was loaded into the object.
    bool IsEmpty = true;
    std::vector<TValidacao> Validacoes;
    std::vector<std::unique_ptr<TMensagemValidacao>> MensagensValidacao;

    TOperacao Operacao() const { return operacao_; }
    const ClassInfo& TipoClasse() const { return tipoClasse_; }

    /// A new object of the same class, made by its constructor without arguments.
    std::unique_ptr<TClassePadrao> Clone() const;
    /// Copies every stored value into `destino`, made by Clone when null, and puts it in OpVisualizar.
    void Copiar(std::unique_ptr<TClassePadrao>& destino);
    void Copiar(TClassePadrao& destino);

    void SetInsercao();
    void SetEdicao();
    void SetVisualizar();
    /// Back to OpVisualizar, and the observers are told.
    void Cancelar();

    // Data access

    /// Made on first use. Raises when the class gives none.
    TClassePadraoDAO& GetDAO();
    virtual std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() = 0;

    /// Hooks, empty here.
    virtual void BeforeInsercao() {}
    virtual void AfterInsercao() {}
    virtual void BeforeSalvar() {}
    virtual void AfterSalvar() {}
    virtual void AfterBuscar() {}
    virtual bool PermiteDetalhes() { return true; }
    virtual QString ToString() const { return {}; }
    virtual bool GetIsEmpty() const { return IsEmpty; }

    /// Loads the row whose column (empty: the key column) holds the value, or the current row of an open dataset.
    virtual TClassePadrao& Buscar(const QVariant& valor, const QString& keyField = {}, DataSet* dataSet = nullptr);
    /// Validates, then writes through the hooks. Raises the collected messages (none are held in OpVisualizar) and
    /// database errors; false, without AfterSalvar, when nothing could be written.
    virtual bool Salvar(DataSet* dataSet = nullptr);
    /// False when nothing could be deleted because there was no way to the database.
    virtual bool Excluir(DataSet* dataSet = nullptr);
    /// Validates and runs the save hooks, without writing: a master writes its details.
    bool SalvarDetalhe();
    /// The value of the key property; Null when none is mapped to the key.
    QVariant GetValorChavePrimaria();

    /// Fill a list whose element class is `classe` with every row, the rows holding one value in a column, or the rows
    /// holding the values in the columns.
    static void BuscarLista(const ClassInfo& classe, TListaPadraoBase& lista);
    static void BuscarLista(const ClassInfo& classe, const QVariant& valor, TListaPadraoBase& lista,
                            const QString& keyField);
    static void BuscarLista(const ClassInfo& classe, const QVariantList& valores, TListaPadraoBase& lista,
                            const QStringList& keyFields);

    // Properties by name, ignoring letter case; "Pais.Nome" reaches into a held business object

    bool TemProperty(const QString& nome);
    /// Null when there is no such property.
    const PropertyInfo* GetProperty(const QString& nome);
    /// Null when there is no such property, or it holds an object.
    virtual QVariant GetPropertyValue(const QString& nome);
    QVariant GetPropertyValue(const PropertyInfo& propriedade);
    /// Converts and stores a value that differs, validates the property, and notifies in OpNovo, OpEditar and
    /// OpExcluir. Does nothing for a property that does not exist or cannot be written.
    void SetPropertyValue(const QString& nome, const QVariant& valor);
    void SetPropertyValue(const PropertyInfo& propriedade, const QVariant& valor);
    /// The column attribute's alias, or else the property's name.
    QString GetApelidoProperty(const PropertyInfo& propriedade) const;
    /// No property declares a description: empty.
    QString GetDescricaoProperty(const QString& nome) const;
    /// The business object held by an object property; null for any other property, or when none is held.
    TClassePadrao* GetObjectProperty(const PropertyInfo& propriedade);

    // Validation

    void AdicionarValidacao(const QString& propriedade, const QString& mensagem, TFuncaoValidacao funcao);
    bool TemValidacao(const QString& propriedade, const QString& mensagem);
    void CarregarValidacoes();
    void Validar();
    void ValidarProperty(const PropertyInfo& propriedade);
    void AddMsgValidacao(const QString& mensagem);
    void AddMsgValidacao(std::unique_ptr<TMensagemValidacao> mensagem);
    void ClearMsgValidacao();
    void ClearMsgValidacao(const PropertyInfo* propriedade);
    TMensagemValidacao* GetMsgValidacao(const QString& mensagem) const;
    TMensagemValidacao* GetMsgValidacao(const TMensagemValidacao* mensagem) const;
    /// Raises RangeError outside the list.
    TMensagemValidacao* GetMsgValidacao(int index) const;
    /// The distinct texts, one a line; empty in OpVisualizar.
    QString GetMsgValidacao() const;
    /// Outside OpVisualizar, raises the collected messages under a heading.
    void ShowMsgValidacao() const;

    // Observers

    /// Raises when registration fails, after logging it.
    void AdicionarObserver(IObserver* observer) override;
    void RemoverObserver(IObserver* observer) override;
    void Notificar() override;

    // Companions, made on first use

    TClassePadraoExportar& Exportar();
    TClassePadraoImportar& Importar();
    TClassePadraoLog& Log();

private:
    void ValidarProperty(const PropertyInfo& propriedade, bool ignorarObrigatorio);
    /// Validates as a save does; outside OpVisualizar, raises the messages it collected.
    bool validateForSave();
    /// Writes an error entry to the object's log and raises it.
    [[noreturn]] void raiseLogged(const QString& mensagem);

    const ClassInfo& tipoClasse_;
    TOperacao operacao_ = OpVisualizar;
    std::vector<IObserver*> observers_;
    std::shared_ptr<TClassePadraoDAO> dao_;
    // Declared after the observers: an exporter that observes this object removes itself when it goes.
    std::unique_ptr<TClassePadraoLog> log_;
    std::unique_ptr<TClassePadraoExportar> exportar_;
    std::unique_ptr<TClassePadraoImportar> importar_;
};

}  // namespace novaprox
