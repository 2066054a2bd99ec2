#!/usr/bin/python3
"""Checks the unwind tables of linked ELF files, each named on the command line.

An exception is found its way up through `.eh_frame_hdr`: a table sorted by
address whose entries each name the FDE (in `.eh_frame`) of the code that
starts there. An entry whose FDE does not cover its own address, while
another FDE does, leaves the unwinder without that frame, and the program
ends (std::terminate) on the first exception thrown through it. GCC writes an
empty FDE for a cold part with no code, at the address of the next function's
own; a linker that keeps the empty one in the table and drops the real one
makes exactly that entry.

Exit status 0 when every file is sound, 1 when any holds such an entry (each
named, with its function), 2 when a file cannot be read as an ELF file with
both sections.
"""
import bisect
import mmap
import struct
import subprocess
import sys

# DWARF pointer encodings (DW_EH_PE_*): the low nibble is the format, the next
# three bits what the value is relative to.
FORMATS = {0x00: "<Q", 0x02: "<H", 0x03: "<I", 0x04: "<Q", 0x0A: "<h", 0x0B: "<i", 0x0C: "<q"}
ABSENT = 0xFF
PCREL, DATAREL = 0x10, 0x30
MASQUE = (1 << 64) - 1


class Illisible(Exception):
    pass


def leb(octets, pos, signe):
    valeur, decalage = 0, 0
    while True:
        b = octets[pos]
        pos += 1
        valeur |= (b & 0x7F) << decalage
        decalage += 7
        if not b & 0x80:
            break
    if signe and b & 0x40:
        valeur -= 1 << decalage
    return valeur, pos


def pointeur(octets, pos, codage, adresse, base=0, relatif=True):
    """The value encoded at `pos` (at address `adresse`), and the position after it.
    `relatif` False reads the format alone, as an FDE's range is read."""
    format_ = codage & 0x0F
    if format_ in (0x01, 0x09):
        valeur, fin = leb(octets, pos, format_ == 0x09)
    elif format_ in FORMATS:
        fin = pos + struct.calcsize(FORMATS[format_])
        (valeur,) = struct.unpack_from(FORMATS[format_], octets, pos)
    else:
        raise Illisible("codage de pointeur inconnu 0x%02x" % codage)
    if relatif:
        application = codage & 0x70
        if application == PCREL:
            valeur += adresse
        elif application == DATAREL:
            valeur += base
        elif application:
            raise Illisible("codage de pointeur inconnu 0x%02x" % codage)
    return valeur & MASQUE, fin


def sections(octets):
    """Each section of an ELF64 little-endian file by name: (address, offset, size)."""
    if octets[:4] != b"\x7fELF" or octets[4] != 2 or octets[5] != 1:
        raise Illisible("pas un fichier ELF 64 bits petit-boutiste")
    shoff, = struct.unpack_from("<Q", octets, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", octets, 0x3A)
    entetes = [struct.unpack_from("<IIQQQQ", octets, shoff + i * shentsize) for i in range(shnum)]
    noms = entetes[shstrndx][4]
    resultat = {}
    for nom, _type, _drapeaux, adresse, decalage, taille in entetes:
        fin = octets.find(b"\0", noms + nom)
        resultat[bytes(octets[noms + nom:fin]).decode()] = (adresse, decalage, taille)
    return resultat


def cie(octets, pos, adresse):
    """The FDE pointer encoding of the CIE whose id field ends at `pos`."""
    version = octets[pos]
    fin = octets.find(b"\0", pos + 1)
    augmentation = bytes(octets[pos + 1:fin])
    pos = fin + 1
    if b"eh" in augmentation:
        pos += 8
    _, pos = leb(octets, pos, False)  # code alignment
    _, pos = leb(octets, pos, True)  # data alignment
    if version == 1:
        pos += 1
    else:
        _, pos = leb(octets, pos, False)
    codage = 0x00
    if augmentation[:1] == b"z":
        _, pos = leb(octets, pos, False)
        for c in augmentation[1:]:
            if c == ord("R"):
                codage = octets[pos]
                pos += 1
            elif c == ord("P"):
                _, pos = pointeur(octets, pos + 1, octets[pos] & 0x0F, adresse)
            elif c == ord("L"):
                pos += 1
            elif c not in b"SBG":
                break  # the rest of the augmentation data is not needed
    return codage


def fdes(octets, debut, taille, adresse):
    """Every FDE of `.eh_frame` by its address: (start, length)."""
    resultat, codages = {}, {}
    pos, fin = debut, debut + taille
    while pos + 4 <= fin:
        longueur, = struct.unpack_from("<I", octets, pos)
        entree = pos
        pos += 4
        if longueur == 0:
            continue  # a terminator
        if longueur == 0xFFFFFFFF:
            longueur, = struct.unpack_from("<Q", octets, pos)
            pos += 8
            largeur = 8
        else:
            largeur = 4
        suivante = pos + longueur
        identifiant, = struct.unpack_from("<Q" if largeur == 8 else "<I", octets, pos)
        corps = pos + largeur
        if identifiant == 0:
            codages[entree] = cie(octets, corps, adresse + corps - debut)
        else:
            sa_cie = pos - identifiant
            if sa_cie not in codages:  # a CIE after its FDE
                corps_cie = sa_cie + (12 if largeur == 8 else 4) + largeur
                codages[sa_cie] = cie(octets, corps_cie, adresse + corps_cie - debut)
            codage = codages[sa_cie]
            depart, apres = pointeur(octets, corps, codage, adresse + corps - debut)
            etendue, _ = pointeur(octets, apres, codage, 0, relatif=False)
            resultat[adresse + entree - debut] = (depart, etendue)
        pos = suivante
    return resultat


def table(octets, debut, adresse):
    """The entries of `.eh_frame_hdr`'s search table: (address, address of its FDE)."""
    version, codage_cadre, codage_nombre, codage_table = octets[debut:debut + 4]
    if version != 1:
        raise Illisible(".eh_frame_hdr de version %d" % version)
    _, pos = pointeur(octets, debut + 4, codage_cadre, adresse + 4, adresse)
    if codage_nombre == ABSENT or codage_table == ABSENT:
        return []
    nombre, pos = pointeur(octets, pos, codage_nombre, adresse + pos - debut, adresse)
    entrees = []
    for _ in range(nombre):
        lieu, pos = pointeur(octets, pos, codage_table, adresse + pos - debut, adresse)
        fde, pos = pointeur(octets, pos, codage_table, adresse + pos - debut, adresse)
        entrees.append((lieu, fde))
    return entrees


def fautes(octets):
    """The table's entries whose FDE does not cover their address while another FDE does:
    (address, its FDE's (start, length) or None, the covering FDE's (start, length))."""
    s = sections(octets)
    if ".eh_frame_hdr" not in s or ".eh_frame" not in s:
        raise Illisible("pas de .eh_frame_hdr ou de .eh_frame")
    adresse_cadres, decalage_cadres, taille_cadres = s[".eh_frame"]
    adresse_table, decalage_table, _ = s[".eh_frame_hdr"]
    toutes = fdes(octets, decalage_cadres, taille_cadres, adresse_cadres)
    couvrantes = sorted(v for v in toutes.values() if v[1] > 0)
    departs = [d for d, _ in couvrantes]
    resultat = []
    for lieu, fde in table(octets, decalage_table, adresse_table):
        sienne = toutes.get(fde)
        if sienne and sienne[0] <= lieu < sienne[0] + sienne[1]:
            continue
        i = bisect.bisect_right(departs, lieu)
        # FDEs do not overlap, but a few before the last start may still reach past `lieu`.
        autre = next((c for c in reversed(couvrantes[max(0, i - 8):i]) if lieu < c[0] + c[1]), None)
        if autre:
            resultat.append((lieu, sienne, autre))
    return resultat


def fonction(chemin, adresse):
    sortie = subprocess.run(["addr2line", "-f", "-C", "-e", chemin, "0x%x" % adresse],
                            capture_output=True, text=True).stdout.splitlines()
    return sortie[0] if sortie else "?"


def main(chemins):
    statut = 0
    for chemin in chemins:
        try:
            with open(chemin, "rb") as f, mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ) as octets:
                trouvees = fautes(octets)
        except (OSError, ValueError, IndexError, struct.error, Illisible) as e:
            print("%s : illisible (%s)" % (chemin, e))
            statut = max(statut, 2)
            continue
        if not trouvees:
            print("%s : tables de déroulement saines" % chemin)
            continue
        statut = max(statut, 1)
        print("%s : %d entrée(s) de .eh_frame_hdr dont la FDE ne couvre pas l'adresse, qu'une autre FDE couvre :"
              % (chemin, len(trouvees)))
        for lieu, sienne, autre in trouvees:
            sa = "aucune FDE" if sienne is None else "FDE 0x%x+%d" % sienne
            print("  0x%x %s : %s dans la table, la FDE 0x%x+%d couvre l'adresse"
                  % (lieu, fonction(chemin, lieu), sa, autre[0], autre[1]))
    return statut


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print("usage : tablesderoulement.py FICHIER_ELF...", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
