#!/usr/bin/env python3
"""Builds the game's country table (assets/ContreyFileJSON.json).

Countries, their names and codes come from Debian's iso-codes
(/usr/share/iso-codes/json/iso_3166-1.json); calling codes and regions from
country_facts.txt, regional blocs from blocs.txt, both beside this tool.
Each country is one object with the members the game reads, in this order:
name, alpha2Code, alpha3Code, callingCodes, region, numericCode, flag,
regionalBlocs (each bloc: acronym, name).

  tools/countries/build_country_table.py [--iso FILE] [--out FILE]
"""
import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ISO = "/usr/share/iso-codes/json/iso_3166-1.json"
OUT = HERE.parent.parent / "assets" / "ContreyFileJSON.json"
FLAG_ADDRESS = "https://flagcdn.com/{}.svg"


def data_lines(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield number, line


def read_facts(path):
    facts = {}
    for number, line in data_lines(path):
        parts = line.split()
        if len(parts) != 3:
            sys.exit(f"{path.name}:{number}: expected CODE REGION CALLING-CODES")
        code, region, calling = parts
        facts[code] = (region, [] if calling == "-" else calling.split(","))
    return facts


def read_blocs(path):
    memberships = {}
    for number, line in data_lines(path):
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 3:
            sys.exit(f"{path.name}:{number}: expected ACRONYM | NAME | MEMBERS")
        acronym, name, members = parts
        for code in members.split():
            memberships.setdefault(code, []).append({"acronym": acronym, "name": name})
    return memberships


def build(iso_path):
    countries = json.loads(pathlib.Path(iso_path).read_text(encoding="utf-8"))["3166-1"]
    facts = read_facts(HERE / "country_facts.txt")
    blocs = read_blocs(HERE / "blocs.txt")
    known = {c["alpha_2"] for c in countries}
    for code in sorted((set(facts) | set(blocs)) - known):
        sys.exit(f"{code} is not an ISO 3166-1 country")
    table = []
    for c in sorted(countries, key=lambda c: c["name"]):
        code = c["alpha_2"]
        if code not in facts:
            sys.exit(f"country_facts.txt has no line for {code} ({c['name']})")
        region, calling = facts[code]
        table.append({
            "name": c["name"],
            "alpha2Code": code,
            "alpha3Code": c["alpha_3"],
            "callingCodes": calling,
            "region": region,
            "numericCode": c["numeric"],
            "flag": FLAG_ADDRESS.format(code.lower()),
            "regionalBlocs": blocs.get(code, []),
        })
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--iso", default=ISO, help=f"iso-codes' ISO 3166-1 file (default {ISO})")
    parser.add_argument("--out", default=str(OUT), help="where to write the table (default assets/ContreyFileJSON.json)")
    args = parser.parse_args()
    text = json.dumps(build(args.iso), ensure_ascii=False, indent=1) + "\n"
    pathlib.Path(args.out).write_text(text, encoding="utf-8")
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
