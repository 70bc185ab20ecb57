-- Countries of the central bank's list.
CREATE TABLE TPAIS (
    COD_BACEN INTEGER NOT NULL PRIMARY KEY,
    NOME VARCHAR(60),
    SIGLA VARCHAR(3)
);
