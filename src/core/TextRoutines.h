#pragma once

#include <QStringList>

namespace novaprox {

/// Without special characters and accents, in upper case and trimmed: makes names comparable.
QString NormalizaTexto(const QString& texto);
/// Drops punctuation and symbols, then trims.
QString RemoveCaracteresEspeciais(const QString& texto);
/// Replaces the accented letters of Portuguese; other accents stay.
QString RemoveAcentos(const QString& texto);
/// Only "0" to "9".
QString SomenteNumeros(const QString& texto);
/// Only ASCII letters, raised to upper case, and digits.
QString SomenteAlfanumericos(const QString& texto);
/// CR LF becomes " - " and a lone CR a blank.
QString SubstituiQuebraLinha(const QString& texto);

/// Pad with zeros up to a length; a longer text is returned whole.
QString ZerosEsquerda(const QString& texto, int tamanho);
QString ZerosDireita(const QString& texto, int tamanho);
/// From the first character that is not "0"; empty for a text of only zeros or only blanks.
QString RemoveZerosEsquerda(const QString& texto);
/// Cuts or pads to exactly `tamanho` characters.
QString PreencheTexto(QChar caractere, const QString& texto, int tamanho, bool aEsquerda);

/// Splits at every separator; a trailing one adds no empty item.
QStringList DivideTexto(const QString& texto, QChar separador);
/// The text as bytes of the ANSI code page.
QByteArray CriaStringStream(const QString& texto);

/// True when every character is a digit, and so for the empty text.
bool EhNumerico(const QString& texto);

/// Punctuates a whole CPF or CNPJ; a text of any other length is only cleaned.
QString FormataCNPJCPF(const QString& documento);
/// Punctuates as far as the user has typed: as a CPF when `tipo` is "CPF", else as a CNPJ.
QString AplicaMascaraCPFCNPJ(const QString& texto, const QString& tipo);
/// The number picture with that many decimals.
QString GetMascaraDecimais(int decimais);

}  // namespace novaprox
