#!/usr/bin/env python3
"""Checks the cluster files offline, as far as anything can without a cluster.

The Kubernetes Job is checked against the API's schema for the fields it may use
(job_schema.json), against the rules the API server adds on top of the schema, and against
what the program and docs/cluster.md promise (the shard count, the exit codes). The container
file is checked for the files it copies and the program it starts.

Run by CTest with the source tree as the argument; also usable by hand after editing a manifest:
    python3 tests/deploy/deploy_files_test.py .
"""
import copy
import json
import pathlib
import re
import subprocess
import sys
import unittest

import jsonschema
import yaml

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
HERE = pathlib.Path(__file__).resolve().parent
JOB = ROOT / "deploy/kubernetes/indexed-job.yaml"
CONTAINERFILE = ROOT / "deploy/container/Containerfile"


def temp_fail_code():
    """The exit status that asks for a retry, as the CLI defines it."""
    text = (ROOT / "cli/cli_verb.h").read_text()
    return int(re.search(r"kExitTempFail\s*=\s*(\d+)", text).group(1))


def documented_fail_index_codes():
    """The exit codes docs/cluster.md maps to FailIndex in its exit-code table."""
    codes = set()
    for line in (ROOT / "docs/cluster.md").read_text().splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) >= 3 and cells[0].isdigit() and "FailIndex" in cells[2]:
            codes.add(int(cells[0]))
    return codes


def api_rule_problems(job_body):
    """Rules the API server checks beyond the schema's field types."""
    problems = []
    pod = job_body["template"]["spec"]
    indexed = job_body.get("completionMode") == "Indexed"
    rules = job_body.get("podFailurePolicy", {}).get("rules", [])
    if indexed and "completions" not in job_body:
        problems.append("an Indexed Job needs completions")
    if "backoffLimitPerIndex" in job_body and not indexed:
        problems.append("backoffLimitPerIndex needs completionMode Indexed")
    if "maxFailedIndexes" in job_body:
        if "backoffLimitPerIndex" not in job_body:
            problems.append("maxFailedIndexes needs backoffLimitPerIndex")
        elif job_body["maxFailedIndexes"] > job_body.get("completions", 0):
            problems.append("maxFailedIndexes exceeds completions")
    if pod.get("restartPolicy") not in ("Never", "OnFailure"):
        problems.append("a Job's pods need restartPolicy Never or OnFailure")
    if rules and pod.get("restartPolicy") != "Never":
        problems.append("podFailurePolicy needs restartPolicy Never")
    names = {c["name"] for c in pod["containers"] + pod.get("initContainers", [])}
    for rule in rules:
        if rule["action"] == "FailIndex" and "backoffLimitPerIndex" not in job_body:
            problems.append("action FailIndex needs backoffLimitPerIndex")
        codes = rule.get("onExitCodes")
        if not codes:
            continue
        if codes["operator"] == "In" and 0 in codes["values"]:
            problems.append("onExitCodes with operator In may not list 0")
        if "containerName" in codes and codes["containerName"] not in names:
            problems.append(f"onExitCodes names no container: {codes['containerName']}")
    volumes = {v["name"] for v in pod.get("volumes", [])}
    for container in pod["containers"]:
        for mount in container.get("volumeMounts", []):
            if mount["name"] not in volumes:
                problems.append(f"volumeMount of an undeclared volume: {mount['name']}")
    return problems


def contract_problems(job_body):
    """What the shards need of the Job: one pod per shard, and exit codes acted on as documented."""
    problems = []
    container = job_body["template"]["spec"]["containers"][0]
    env = {e["name"]: e.get("value") for e in container.get("env", [])}
    if "RUN" not in env:
        problems.append("the container sets no RUN (the run folder)")
    if env.get("SHARDS") != str(job_body.get("completions")):
        problems.append(f"SHARDS={env.get('SHARDS')} differs from completions={job_body.get('completions')}")
    by_action = {}
    for rule in job_body.get("podFailurePolicy", {}).get("rules", []):
        codes = rule.get("onExitCodes")
        if codes and codes["operator"] == "In":
            by_action.setdefault(rule["action"], set()).update(codes["values"])
    if by_action.get("FailIndex", set()) != documented_fail_index_codes():
        problems.append(f"FailIndex codes {sorted(by_action.get('FailIndex', set()))} differ from "
                        f"docs/cluster.md's {sorted(documented_fail_index_codes())}")
    retry = temp_fail_code()
    for action, codes in by_action.items():
        if action != "Count" and retry in codes:
            problems.append(f"exit {retry} asks for a retry but the policy says {action}")
    return problems


def job_problems(job):
    schema = json.loads((HERE / "job_schema.json").read_text())
    errors = sorted(jsonschema.Draft202012Validator(schema).iter_errors(job), key=str)
    problems = [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in errors]
    if problems:  # the rules below read fields the schema vouches for
        return problems
    return api_rule_problems(job["spec"]) + contract_problems(job["spec"])


INSTRUCTIONS = {"FROM", "RUN", "CMD", "LABEL", "EXPOSE", "ENV", "ADD", "COPY", "ENTRYPOINT",
                "VOLUME", "USER", "WORKDIR", "ARG", "ONBUILD", "STOPSIGNAL", "HEALTHCHECK", "SHELL"}


def containerfile_instructions(text):
    """(instruction, arguments) pairs, with continuation lines joined and comments left out."""
    joined = re.sub(r"\\\n", " ", text)
    lines = [l.strip() for l in joined.splitlines() if l.strip() and not l.lstrip().startswith("#")]
    return [(l.split(None, 1)[0].upper(), l.split(None, 1)[1] if " " in l else "") for l in lines]


def containerfile_problems(text):
    problems = []
    steps = containerfile_instructions(text)
    for name, _ in steps:
        if name not in INSTRUCTIONS:
            problems.append(f"unknown instruction {name}")
    if not steps or steps[0][0] != "FROM" or not re.match(r"debian:(12|bookworm)\b", steps[0][1]):
        problems.append("the image is not built FROM Debian 12")
    copied = {}
    for name, args in steps:
        if name != "COPY":
            continue
        *sources, target = args.split()
        for source in sources:
            if source.startswith("build/"):
                # The package ./package.sh writes: tessella_VERSION_amd64.deb.
                if not re.fullmatch(r"build/tessella_\*_amd64\.deb", source):
                    problems.append(f"COPY of {source}, which ./package.sh does not write")
            elif not (ROOT / source).exists():
                problems.append(f"COPY of a missing file: {source}")
        copied[target] = sources
    entry = [json.loads(args) for name, args in steps if name == "ENTRYPOINT"]
    if not entry or entry[-1][0] not in copied:
        problems.append("the ENTRYPOINT is not a file the image copies in")
    else:
        for source in copied[entry[-1][0]]:
            if (ROOT / source).exists() and subprocess.run(["sh", "-n", str(ROOT / source)]).returncode != 0:
                problems.append(f"{source} is not a valid shell script")
    return problems


def mutated(job, path, value):
    """A copy of job with the field at path (keys and indexes) set to value, or removed for None."""
    job = copy.deepcopy(job)
    *parents, last = path
    node = job
    for key in parents:
        node = node[key]
    if value is None:
        del node[last]
    else:
        node[last] = value
    return job


class KubernetesJob(unittest.TestCase):
    def setUp(self):
        self.job = yaml.safe_load(JOB.read_text())

    def test_the_manifest_passes(self):
        self.assertEqual(job_problems(self.job), [])

    def test_faults_are_found(self):
        container = ["spec", "template", "spec", "containers", 0]
        rules = ["spec", "podFailurePolicy", "rules"]
        cases = [
            (["spec", "backofLimitPerIndex"], 3, "Additional properties"),
            (["spec", "completionMode"], "Index", "is not one of"),
            (["spec", "completionMode"], None, "backoffLimitPerIndex needs completionMode Indexed"),
            (["spec", "completions"], 6, "SHARDS=8 differs from completions=6"),
            (["spec", "maxFailedIndexes"], 9, "maxFailedIndexes exceeds completions"),
            (["spec", "template", "spec", "restartPolicy"], "OnFailure", "needs restartPolicy Never"),
            (rules + [0, "action"], "FailPod", "is not one of"),
            (rules + [0, "onExitCodes", "values"], [1, 2, 75], "exit 75 asks for a retry"),
            (rules + [0, "onExitCodes", "values"], [1], "differ from docs/cluster.md"),
            (rules + [0, "onExitCodes", "values"], [0, 1, 2], "may not list 0"),
            (rules + [0, "onExitCodes", "containerName"], "worker", "names no container"),
            (container + ["resources", "limits", "memory"], "2 GB", "is not valid under any"),
            (container + ["volumeMounts", 0, "name"], "photos", "undeclared volume"),
            (container + ["env"], [{"name": "SHARDS", "value": "8"}], "sets no RUN"),
        ]
        for path, value, expected in cases:
            with self.subTest(path="/".join(map(str, path)), value=value):
                problems = job_problems(mutated(self.job, path, value))
                self.assertTrue(any(expected in p for p in problems), problems)


class Containerfile(unittest.TestCase):
    def setUp(self):
        self.text = CONTAINERFILE.read_text()

    def test_the_containerfile_passes(self):
        self.assertEqual(containerfile_problems(self.text), [])

    def test_faults_are_found(self):
        cases = [
            ("FROM debian:12-slim", "FROM ubuntu:24.04", "not built FROM Debian 12"),
            ("deploy/container/entrypoint.sh", "deploy/container/start.sh", "missing file"),
            ("build/tessella_*_amd64.deb", "build/tessella.deb", "does not write"),
            ('ENTRYPOINT ["/usr/local/bin/tessella-shard"]', 'ENTRYPOINT ["/usr/bin/tessella"]',
             "ENTRYPOINT is not a file the image copies in"),
            ("USER tessella", "USR tessella", "unknown instruction USR"),
        ]
        for before, after, expected in cases:
            with self.subTest(after=after):
                self.assertIn(before, self.text)
                problems = containerfile_problems(self.text.replace(before, after))
                self.assertTrue(any(expected in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main(verbosity=1)
