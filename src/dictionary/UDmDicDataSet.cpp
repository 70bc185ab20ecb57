/*
 * Turns a tab-separated table built into the program into rows and answers display questions by
 * field name. The rows live in a deque and the hash points into it; the constructor fills both
 * through Adicionar, and unknown names get fallback answers.
 */
#include "dictionary/UDmDicDataSet.h"

#include <QStringList>

namespace novaprox {
namespace {

constexpr char kFields[] =
#include "dictionary/Fields.tsv.inc"
    ;

// In the order of the table's columns, since parseRow uses these values as cell indices.
enum Column { Key, Label, Mask, Format, Visible, Width };

// A missing cell reads as empty, so a short row gives a hidden field of width 0, not the defaults
// of TEstilo.
TEstilo parseRow(const QString& line) {
    const QStringList cells = line.split(u'\t');
    return {.Tupla = cells.value(Key),
            .Legenda = cells.value(Label),
            .Visivel = cells.value(Visible) == u"1",
            .Tamanho = cells.value(Width).toInt(),
            .EditMask = cells.value(Mask),
            .DisplayFormat = cells.value(Format)};
}

}  // namespace

TDicionarioEstilo::TDicionarioEstilo() {
    Popular();
}

void TDicionarioEstilo::Popular() {
    QStringList lines = QString::fromUtf8(kFields).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();  // The column headings.
    dicionario_.reserve(lines.size());
    for (const QString& line : lines)
        Adicionar(parseRow(line));
}

void TDicionarioEstilo::Adicionar(TEstilo estilo) {
    if (dicionario_.contains(estilo.Tupla))
        return;
    // A deque does not move its elements when it grows at the end, so the pointers in the hash
    // stay valid; a vector could move them.
    const TEstilo& row = listaEstilos_.emplace_back(std::move(estilo));
    dicionario_.insert(row.Tupla, &row);
}

QString TDicionarioEstilo::GetDisplayLabel(const QString& tupla) const {
    const TEstilo* row = dicionario_.value(tupla);
    return row ? row->Legenda : tupla;
}

bool TDicionarioEstilo::GetDisplayVisible(const QString& tupla) const {
    const TEstilo* row = dicionario_.value(tupla);
    return row ? row->Visivel : !tupla.startsWith(u"UUID_");
}

int TDicionarioEstilo::GetDisplayWidth(const QString& tupla) const {
    const TEstilo* row = dicionario_.value(tupla);
    return row ? row->Tamanho : TEstilo::kDefaultWidth;
}

QString TDicionarioEstilo::GetEditMask(const QString& tupla) const {
    const TEstilo* row = dicionario_.value(tupla);
    return row ? row->EditMask : QString();
}

QString TDicionarioEstilo::GetDisplayFormat(const QString& tupla) const {
    const TEstilo* row = dicionario_.value(tupla);
    return row ? row->DisplayFormat : QString();
}

const TDmDicDataSet& TDmDicDataSet::CreateDM() {
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static const TDmDicDataSet holder;
    return holder;
}

}  // namespace novaprox
