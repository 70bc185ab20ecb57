#pragma once

#include <QHash>
#include <QString>

#include <deque>

namespace novaprox {

/// How one field is shown.
struct TEstilo {
    static constexpr int kDefaultWidth = 64;

    /// The field name, exactly as a dataset reports it.
    QString Tupla;
    QString Legenda;
    bool Visivel = true;
    /// In characters.
    int Tamanho = kDefaultWidth;
    QString EditMask;
    QString EditFormat;
    QString DisplayFormat;
};

/// The rows of Fields.tsv by field name. Letter case and blanks count. Any number of threads may look fields up.
class TDicionarioEstilo {
public:
    TDicionarioEstilo();
    TDicionarioEstilo(const TDicionarioEstilo&) = delete;
    TDicionarioEstilo& operator=(const TDicionarioEstilo&) = delete;

    /// The first row of a field wins: a later one is ignored.
    void Adicionar(TEstilo estilo);

    /// An unknown field is labelled with its own name.
    QString GetDisplayLabel(const QString& tupla) const;
    /// An unknown field is visible unless its name begins with "UUID_".
    bool GetDisplayVisible(const QString& tupla) const;
    int GetDisplayWidth(const QString& tupla) const;
    QString GetEditMask(const QString& tupla) const;
    QString GetDisplayFormat(const QString& tupla) const;

    const std::deque<TEstilo>& ListaEstilos() const { return listaEstilos_; }
    const QHash<QString, const TEstilo*>& Dicionario() const { return dicionario_; }

private:
    void Popular();

    std::deque<TEstilo> listaEstilos_;
    QHash<QString, const TEstilo*> dicionario_;
};

/// The holder of the process's dictionary: `DmDicDataSet().GetDisplayLabel("ID_CLIENTE")`.
class TDmDicDataSet {
public:
    /// Builds the dictionary on the first call, on whichever thread makes it.
    static const TDmDicDataSet& CreateDM();

    QString GetDisplayLabel(const QString& tupla) const { return Dicionario.GetDisplayLabel(tupla); }
    bool GetDisplayVisible(const QString& tupla) const { return Dicionario.GetDisplayVisible(tupla); }
    int GetDisplayWidth(const QString& tupla) const { return Dicionario.GetDisplayWidth(tupla); }
    QString GetEditMask(const QString& tupla) const { return Dicionario.GetEditMask(tupla); }
    QString GetDisplayFormat(const QString& tupla) const { return Dicionario.GetDisplayFormat(tupla); }

    const TDicionarioEstilo Dicionario;
};

inline const TDmDicDataSet& DmDicDataSet() {
    return TDmDicDataSet::CreateDM();
}

}  // namespace novaprox
