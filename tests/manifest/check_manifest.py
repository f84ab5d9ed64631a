#!/usr/bin/env python3
"""Reads the application manifest (RT_MANIFEST, id 1) back out of built
executables and checks what it declares: per-monitor DPI awareness with its
fallbacks, the supported Windows versions, no elevation, Common Controls 6 and
paths beyond 260 characters."""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_MANIFEST = 24
EXPECTED_OS = {
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
}
COMMON_CONTROLS_6 = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "processorArchitecture": "*",
    "publicKeyToken": "6595b64144ccf1df",
}
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"
APPLICATION_SETTINGS = ("{urn:schemas-microsoft-com:asm.v3}application/"
                        "{urn:schemas-microsoft-com:asm.v3}windowsSettings")
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"


def resource(image, resource_type, resource_id):
    """The bytes of one resource of a PE image, or None."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    rsrc_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    if rsrc_rva == 0:
        return None
    table = optional + optional_size

    def file_offset(rva):
        for index in range(sections):
            size, address, raw_size, raw = struct.unpack_from("<8xIIII", image, table + 40 * index)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError("address outside every section")

    root = file_offset(rsrc_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", image, root + directory)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", image, root + directory + 16 + 8 * index)
            yield name, target

    def child(directory, wanted):
        for name, target in entries(directory):
            if name == wanted:
                return target
        return None

    by_type = child(0, resource_type)
    by_id = by_type is not None and child(by_type & 0x7FFFFFFF, resource_id)
    if not by_id:
        return None
    language = next(entries(by_id & 0x7FFFFFFF))[1]
    data_rva, data_size = struct.unpack_from("<II", image, root + language)
    start = file_offset(data_rva)
    return image[start:start + data_size]


def problems(manifest):
    found = []
    root = ElementTree.fromstring(manifest)
    texts = {element.tag.split("}")[1]: (element.text or "").strip() for element in root.iter()
             if element.tag.endswith(("}dpiAware", "}dpiAwareness"))}
    if texts.get("dpiAwareness") != "PerMonitorV2, PerMonitor":
        found.append(f"dpiAwareness is {texts.get('dpiAwareness')!r}")
    if texts.get("dpiAware") != "true/pm":
        found.append(f"dpiAware is {texts.get('dpiAware')!r}")
    supported = {element.get("Id") for element in root.iter() if element.tag.endswith("}supportedOS")}
    for identifier, name in EXPECTED_OS.items():
        if identifier not in supported:
            found.append(f"no supportedOS for {name}")
    levels = [element.get("level") for element in root.iter()
              if element.tag.endswith("}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        found.append(f"execution level {levels}")
    # The loader reads only a dependency's own identity, and only in the
    # assembly namespace; a near miss binds the old controls without a word.
    dependencies = [{key: identity.get(key) for key in COMMON_CONTROLS_6}
                    for identity in root.iterfind(f"{ASSEMBLY}dependency/{ASSEMBLY}dependentAssembly/"
                                                  f"{ASSEMBLY}assemblyIdentity")]
    if COMMON_CONTROLS_6 not in dependencies:
        found.append(f"no dependency on Common Controls 6 (found {dependencies})")
    long_paths = [(element.text or "").strip()
                  for element in root.iterfind(f"{APPLICATION_SETTINGS}/{SETTINGS_2016}longPathAware")]
    if long_paths != ["true"]:
        found.append(f"longPathAware is {long_paths}")
    return found


def main(paths):
    status = 0
    for path in paths:
        with open(path, "rb") as file:
            manifest = resource(file.read(), RT_MANIFEST, 1)
        found = ["no RT_MANIFEST resource 1"] if manifest is None else problems(manifest)
        for problem in found:
            print(f"{path}: {problem}")
            status = 1
        if not found:
            print(f"{path}: manifest declares PerMonitorV2, Windows 7 to 11, asInvoker, "
                  "Common Controls 6, long paths")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
