/*
 * Turns a dataset into a delimited text, HTML, XML, RTF or workbook file, and runs the dialog
 * where the user picks fields and format. The export routines share one pattern: collect the
 * fields, walk the rows by moving the dataset's cursor, write the file, and report any exception
 * as false. The text formats are built whole in memory and replace the target in one step, while
 * the workbook is staged beside its target and renamed. The interactive path must fill the check
 * list before showing the form, and it exports through that same form, because the field choice is
 * read from its check list.
 */
#include "ui/grid/UFrmExportar.h"

#include <xlsxwriter.h>

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstdio>

#include "platform/text/Windows1252.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/StandardDialogs.h"
#include "ui/StandardLook.h"

namespace novaprox {

namespace {

/// Walks the dataset from its first row to past its last, without telling its views of every step.
template <class Body>
void eachRow(DataSet& dataSet, Body&& body) {
    // Held for the whole walk and released by scope, so a body that throws also ends the silence.
    // The body must not move the cursor itself, or rows would be skipped or repeated.
    DataSet::Silence silence(dataSet);
    dataSet.first();
    while (!dataSet.eof()) {
        body();
        dataSet.next();
    }
}

/// Writes the whole file or, when anything fails, leaves what was there before.
void writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file, and only commit puts it in place; leaving the function
    // without a commit discards it. The throw below ends in the catch of the calling export, which
    // answers false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

/// A value that holds the delimiter, a quote or a line break is quoted, with its quotes doubled; others stay bare.
QString delimitedValue(const QString& value) {
    if (!value.contains(';') && !value.contains('"') && !value.contains('\n') && !value.contains('\r'))
        return value;
    return '"' + QString(value).replace("\"", "\"\"") + '"';
}

bool isXmlName(const QString& name) {
    // The empty test comes first because name[0] needs a character. "COD_CLI" passes, while "1A"
    // fails on its first character and "Valor Total" on its space. Accented letters count as
    // letters, and a colon is refused.
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '-' || c == '.'; });
}

/// Text in an RTF body: the control characters escaped, and anything beyond ASCII as a Unicode escape.
QString rtfText(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\' + QString(c);
        else if (c == '\n')
            out += "\\line ";
        else if (c == '\r')
            continue;
        else if (c.unicode() > 127)
            out += QString("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        else
            out += c;
    }
    return out;
}

}  // namespace

TFrmExportar::TFrmExportar(QWidget* owner) : Form("FrmExportar", "Exportar dados", Border::Dialog) {
    Q_UNUSED(owner);
    setFont(QFont("Tahoma"));
    resize(749, 466);
    auto* column = new QVBoxLayout(this);

    RgrDestino = new RadioGroup("RgrDestino", "Formato de arquivo", this);
    // The order of these entries is a contract: CreateFrm switches on the index, so moving or
    // inserting one means changing both of its switches.
    RgrDestino->setItems(
        {"Excel (*.XLS)", "Word (*.DOC)", "Html (*.HTML)", "Texto (*.TXT)", "XML (*.XML)", "CSV (*.CSV)"}, 6);
    RgrDestino->setItemIndex(0);
    column->addWidget(RgrDestino);

    Campos = new CheckGroup("Campos", "Selecione os campos desejados para exportação", this);
    column->addWidget(Campos, 1);

    Pnl1 = new Panel("Pnl1", this);
    Pnl1->setFixedHeight(62);
    Pnl1->gradient = true;
    auto* buttons = new QHBoxLayout(Pnl1);
    buttons->addStretch();
    BtnFechar = new Button("BtnFechar", "&Confirma", Pnl1);
    BtnCancelar = new Button("BtnCancelar", "&Cancelar", Pnl1);
    BtnFechar->setGlyph(Glyph::Confirm, 24);
    BtnCancelar->setGlyph(Glyph::Close, 24);
    for (Button* button : {BtnFechar, BtnCancelar}) {
        button->setFixedSize(72, 56);
        button->setFace(QColor(0xF4, 0xF4, 0xF0), Qt::black, QColor(0x00, 0x3C, 0x74));
        buttons->addWidget(button);
    }
    // The only place that sets FrmOk to true. CreateFrm tests this flag and not the modal result,
    // so a form closed in any other way counts as cancelled.
    BtnFechar->onClick = [this] {
        FrmOk = true;
        finish(ModalResult::Ok);
    };
    BtnCancelar->onClick = [this] {
        FrmOk = false;
        finish(ModalResult::Cancel);
    };
    defaultButton = BtnFechar;
    cancelButton = BtnCancelar;
    column->addWidget(Pnl1);

    DlgArquivo = new SaveDialog("DlgArquivo", this);
    DlgArquivo->filter = "Todos os Arquivos (*.*)|*.*";

    PadronizaForm(this);
    FrmOk = false;
}

void TFrmExportar::ConfiguraSaveDialog(SaveDialog& saveDialog, TFrmRetorno tipo) {
    // Sets the three values together, so a dialog used earlier for another format keeps none of
    // its old settings.
    auto preset = [&](const QString& filter, const QString& name, const QString& extension) {
        saveDialog.filter = filter;
        saveDialog.fileName = name;
        saveDialog.defaultExtension = extension;
    };
    switch (tipo) {
        // The grid writes a workbook for this answer, which must not be named as a text file.
        case tfExportXLS: preset("Excel (*.xlsx)|*.xlsx", "Exportar.xlsx", "*.xlsx"); break;
        case tfExportCSV: preset("CSV (*.csv)|*.csv", "Exportar.csv", "*.csv"); break;
        case tfExportTXT: preset("Texto (*.txt)|*.txt", "Exportar.txt", "*.txt"); break;
        case tfExportHTML: preset("HTML (*.html)|*.html", "Exportar.html", "*.html"); break;
        case tfExportDOC: preset("Word (*.doc)|*.doc", "Exportar.doc", "*.doc"); break;
        case tfExportXML: preset("XML (*.xml)|*.xml", "Exportar.xml", "*.xml"); break;
        default: break;
    }
}

// Gives the fields in dataset order, as pointers that the dataset owns. The list may be empty when
// nothing is checked; the exports then still run, and CSV for example writes one bare line break
// per row.
std::vector<Field*> TFrmExportar::chosenFields(DataSet& dataSet, bool diretoGrid) const {
    std::vector<Field*> fields;
    for (int i = 0; i < dataSet.fieldCount(); ++i)
        if (diretoGrid || (i < Campos->count() && Campos->isItemChecked(i)))
            fields.push_back(&dataSet.field(i));
    return fields;
}

bool TFrmExportar::ExpCSV(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    try {
        const std::vector<Field*> fields = chosenFields(dataSet, diretoGrid);
        QString text;
        for (Field* field : fields)
            text += delimitedValue(field->displayName()) + ';';
        text += "\r\n";
        eachRow(dataSet, [&] {
            // The delimiter follows every value, the last one too: the values x;y and 5 give
            // "x;y";5; and then the line break.
            for (Field* field : fields)
                text += delimitedValue(field->displayText()) + ';';
            text += "\r\n";
        });
        writeFile(arq, toWindows1252(text));
        return true;
    } catch (...) {
        return false;
    }
}

bool TFrmExportar::ExpTXT(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    // Text and CSV share one format, so a change to the quoting, delimiter or encoding there
    // changes both.
    return ExpCSV(dataSet, arq, diretoGrid);
}

bool TFrmExportar::ExpHTML(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    try {
        const std::vector<Field*> fields = chosenFields(dataSet, diretoGrid);
        QString html = "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + dataSet.name.toHtmlEscaped() +
                       "</title>\n</head>\n<body>\n<table border=\"1\" cellspacing=\"1\" cellpadding=\"1\">\n<tr>";
        for (Field* field : fields)
            html += "<th>" + field->displayName().toHtmlEscaped() + "</th>";
        html += "</tr>\n";
        eachRow(dataSet, [&] {
            html += "<tr>";
            for (Field* field : fields)
                html += "<td>" + field->displayText().toHtmlEscaped() + "</td>";
            html += "</tr>\n";
        });
        html += "</table>\n</body>\n</html>\n";
        // The encoding must agree with the charset that the page's head declares.
        writeFile(arq, html.toUtf8());
        return true;
    } catch (...) {
        return false;
    }
}

bool TFrmExportar::ExpXML(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    try {
        const std::vector<Field*> fields = chosenFields(dataSet, diretoGrid);
        // Display names become element names, so one unsuitable name refuses the whole export.
        // Checking before the walk leaves the cursor and any existing file untouched.
        for (Field* field : fields)
            if (!isXmlName(field->displayName()))
                return false;
        QByteArray bytes;
        // The writer appends to the byte array, which therefore has to be declared first and
        // outlive it. It escapes the text of the values itself, but does not repair element names.
        QXmlStreamWriter xml(&bytes);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement("DataSet");
        eachRow(dataSet, [&] {
            xml.writeStartElement("row");
            for (Field* field : fields)
                xml.writeTextElement(field->displayName(), field->displayText());
            xml.writeEndElement();
        });
        xml.writeEndElement();
        xml.writeEndDocument();
        writeFile(arq, bytes);
        return true;
    } catch (...) {
        return false;
    }
}

bool TFrmExportar::ExpDOC(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    try {
        const std::vector<Field*> fields = chosenFields(dataSet, diretoGrid);
        // Counts all fields, not just the chosen ones, since cells are placed by field index. At
        // least 1, so that a dataset without fields does not divide by zero below.
        const int columns = std::max(1, dataSet.fieldCount());
        // The page's text width in twips (A4 less its margins), shared by the columns.
        const int cell = 9000 / columns;
        QString row;
        // \cellx gives the right edge of a cell, not its width: four columns of 2250 end at 2250,
        // 4500, 6750 and 9000.
        for (int i = 1; i <= columns; ++i)
            row += QString("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1").arg(i * cell);
        auto writeRow = [&](const std::function<QString(Field&)>& text, bool header) {
            QString line = "\\trowd\\trgaph70" + row + "\n";
            // Starts with an empty cell per column, so a field left out shows as a blank cell and
            // each row has as many \cell marks as \cellx edges.
            std::vector<QString> cells(static_cast<size_t>(columns));
            for (Field* field : fields)
                cells[static_cast<size_t>(field->index())] = rtfText(text(*field));
            for (const QString& value : cells)
                line += "\\pard\\intbl" + QString(header ? "\\b " : " ") + value + (header ? "\\b0" : "") + "\\cell ";
            return line + "\\row\n";
        };
        QString rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Tahoma;}}\\fs18\n";
        rtf += writeRow([](Field& field) { return field.displayName(); }, true);
        eachRow(dataSet, [&] { rtf += writeRow([](Field& field) { return field.displayText(); }, false); });
        rtf += "}\n";
        // Nothing is lost here, because rtfText has already turned everything beyond ASCII into
        // escapes.
        writeFile(arq, rtf.toLatin1());
        return true;
    } catch (...) {
        return false;
    }
}

bool TFrmExportar::ExpXLS(DataSet& dataSet, const QString& arq, bool diretoGrid) {
    // "Exportar.xlsx" is staged as "Exportar.xlsx.part" in the same folder, which keeps the final
    // rename within one file system.
    const QString staged = arq + ".part";
    try {
        const std::vector<Field*> fields = chosenFields(dataSet, diretoGrid);
        if (!QFileInfo(staged).absoluteDir().exists())
            return false;
        lxw_workbook* workbook = workbook_new(QFile::encodeName(staged).constData());
        if (!workbook)
            return false;
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        // Failures are gathered here instead of returning at once, because workbook_close must
        // still run to free the workbook. After the first failure no more cells are written. A
        // text above Excel's limit of 32767 characters, or a row beyond the sheet's last, fails
        // the whole export.
        bool written = sheet != nullptr;
        for (Field* field : fields)
            written =
                written && worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(field->index()),
                                                  field->displayName().toUtf8().constData(), bold) == LXW_NO_ERROR;
        // Row 0 holds the titles. Columns follow the field index, so fields left out leave empty
        // columns.
        lxw_row_t line = 1;
        eachRow(dataSet, [&] {
            for (Field* field : fields)
                written = written &&
                          worksheet_write_string(sheet, line, static_cast<lxw_col_t>(field->index()),
                                                 field->displayText().toUtf8().constData(), nullptr) == LXW_NO_ERROR;
            ++line;
        });
        // The library assembles and writes the file only now, so a full disk, for example, shows
        // up here and not in the cell calls.
        const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
        if (!written || !closed) {
            QFile::remove(staged);
            return false;
        }
        // The workbook takes the name only once it is whole, replacing an earlier file in one step.
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(arq).constData()) != 0) {
            QFile::remove(staged);
            return false;
        }
        return true;
    } catch (...) {
        QFile::remove(staged);
        return false;
    }
}

void TFrmExportar::CreateFrm(DataSet& dataSet, TDBGridPlus* dbGrid) {
    TFrmExportar form;
    DataSet::Silence silence(dataSet);
    QStringList labels;
    // Labels follow field order, so item i stands for field i; chosenFields relies on the same
    // pairing.
    for (const auto& field : dataSet.fields())
        labels << field->displayName();
    form.Campos->setItems(labels, 4);
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        // With a grid, fields beyond its column count start unchecked; without one, the field's
        // own visible flag decides.
        const bool checked = dbGrid ? i < dbGrid->ColumnCount() && dbGrid->ColumnVisible(i) : dataSet.field(i).visible;
        form.Campos->setItemChecked(i, checked);
    }
    form.showModal();
    if (!form.FrmOk)
        return;

    SaveDialog& dialog = *form.DlgArquivo;
    dialog.filter = "Todos os Arquivos (*.*)|*.*";
    dialog.defaultExtension.clear();
    const int format = form.RgrDestino->itemIndex();
    switch (format) {
        case 0:
        case 5: dialog.defaultExtension = "*.csv", dialog.filter = "CSV (*.csv)|*.csv"; break;
        case 1: dialog.defaultExtension = "*.doc", dialog.filter = "Word (*.doc)|*.doc"; break;
        case 2: dialog.defaultExtension = "*.html", dialog.filter = "HTML (*.html)|*.html"; break;
        case 3: dialog.defaultExtension = "*.txt", dialog.filter = "Texto (*.txt)|*.txt"; break;
        case 4: dialog.defaultExtension = "*.xml", dialog.filter = "XML (*.xml)|*.xml"; break;
        default: break;
    }
    if (!dialog.execute())
        return;
    const QString file = dialog.fileName;
    bool done = false;
    // The false passed in each call makes the export honour the boxes checked on this form. The
    // first and last entries share a branch and both write CSV.
    switch (format) {
        case 0:
        case 5: done = form.ExpCSV(dataSet, file, false); break;
        case 1: done = form.ExpDOC(dataSet, file, false); break;
        case 2: done = form.ExpHTML(dataSet, file, false); break;
        case 3: done = form.ExpTXT(dataSet, file, false); break;
        case 4: done = form.ExpXML(dataSet, file, false); break;
        default: break;
    }
    if (done && QFileInfo::exists(file))
        showMessageBox("Arquivo salvo em: " + file);
}

}  // namespace novaprox
