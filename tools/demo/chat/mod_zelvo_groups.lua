-- The chat server's groups, as a component. A group is made by its first member joining it; others join after an
-- invitation. Membership outlives sessions, so a member posts to the group without joining it again. Each post goes
-- to every online session of every member, the poster's own included, marked with the poster's account id and the
-- group's id.

local jid = require "util.jid";
local st = require "util.stanza";
local uuid = require "util.uuid";

local groups = module:open_store("groups");
local muc_user = "http://jabber.org/protocol/muc#user";
local server_owned = {
	from_account_id = true, group_id = true, group_name = true, invitation_id = true, errmsg = true,
};

local function online_sessions(bare)
	local user = prosody.bare_sessions[bare];
	return user and user.sessions or {};
end

local function copy_without_server_elements(stanza, into)
	for _, child in ipairs(stanza.tags) do
		local xmlns = child.attr.xmlns;
		if not (server_owned[child.name] and (xmlns == nil or xmlns == "jabber:client")) then
			into:add_child(st.clone(child));
		end
	end
	return into;
end

local function relay(node, group, stanza, sender)
	local poster = jid.split(sender);
	for member in pairs(group.members) do
		for _, session in pairs(online_sessions(member)) do
			local copy = st.message({
				from = node .. "@" .. module.host .. "/" .. poster, to = session.full_jid,
				type = "groupchat", id = stanza.attr.id,
			});
			copy_without_server_elements(stanza, copy)
				:text_tag("from_account_id", poster)
				:text_tag("group_id", node);
			module:send(copy);
		end
	end
end

local function invite(node, group, x, sender)
	for request in x:childtags("invite") do
		local invitee = request.attr.to and jid.bare(request.attr.to);
		if invitee and not group.members[invitee] then
			local id = uuid.generate();
			group.invited[invitee] = id;
			module:send(st.message({ from = node .. "@" .. module.host, to = invitee })
				:tag("x", { xmlns = muc_user })
					:tag("invite", { from = sender })
						:text_tag("reason", request:get_child_text("reason") or "")
					:up()
					:text_tag("group_id", node)
					:text_tag("group_name", group.name)
					:text_tag("invitation_id", id)
				:up());
		end
	end
end

module:hook("message/bare", function(event)
	local stanza = event.stanza;
	if stanza.attr.type == "error" then
		return true;
	end
	local node = jid.split(stanza.attr.to);
	local sender = jid.bare(stanza.attr.from);
	local group = groups:get(node);
	if not group or not group.members[sender] then
		module:send(st.error_reply(stanza, "auth", "forbidden", "Not a member of this group"));
		return true;
	end

	local x = stanza:get_child("x", muc_user);
	if x and x:get_child("invite") then
		invite(node, group, x, sender);
	elseif stanza:get_child("body") and stanza.attr.type == "groupchat" then
		relay(node, group, stanza, sender);
		return true;
	elseif stanza:get_child("subject") then
		group.name = stanza:get_child_text("subject");
	else
		return true;
	end
	groups:set(node, group);
	return true;
end);

module:hook("presence/full", function(event)
	local stanza = event.stanza;
	if stanza.attr.type ~= nil then
		return true; -- leaving a session does not leave the group
	end
	local node = jid.split(stanza.attr.to);
	local member = jid.bare(stanza.attr.from);
	local group = groups:get(node) or { name = node, members = {}, invited = {} };
	if next(group.members) ~= nil and not group.members[member] and not group.invited[member] then
		module:send(st.error_reply(stanza, "auth", "registration-required", "Only invited users can join"));
		return true;
	end
	group.members[member] = true;
	group.invited[member] = nil;
	groups:set(node, group);
	module:send(st.presence({ from = stanza.attr.to, to = stanza.attr.from })
		:tag("x", { xmlns = muc_user })
			:tag("item", { affiliation = "member", role = "participant" }):up()
			:tag("status", { code = "110" }));
	return true;
end);

module:hook("presence/bare", function() return true; end);
